#pragma once
// The one place that picks the GL entry points: libepoxy on the desktop, the browser's WebGL2
// through emscripten's OpenGL ES 3.0 headers. The renderer uses only calls both have.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
