#pragma once
// The backend's one way to GL: epoxy resolves the functions of desktop GL and GLES contexts alike.
#include <epoxy/gl.h>
