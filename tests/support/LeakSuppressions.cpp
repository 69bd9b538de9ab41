// Leaks inside system libraries (Mesa, fontconfig, and the X11 and D-Bus clients under SDL's video
// drivers) that we cannot free; read by LeakSanitizer in the sanitized build, unused otherwise.
// SDL itself is not listed: whatever the engine takes from it, the engine gives back.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}
