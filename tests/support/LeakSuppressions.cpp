// Leaks inside system libraries (Mesa, fontconfig, SDL's drivers) that we cannot free; read by
// LeakSanitizer in the sanitized build, unused otherwise.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libSDL2\n";
}
