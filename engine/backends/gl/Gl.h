#pragma once
// The backend's one way to GL: epoxy resolves the functions of desktop GL and GLES contexts
// alike; in a browser, emscripten's OpenGL ES 3.0 headers reach WebGL2. The renderer uses only
// calls both have.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
