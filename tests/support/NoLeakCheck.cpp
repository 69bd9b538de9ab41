// Programs that draw with Mesa: it unloads its driver modules before LeakSanitizer reports, so
// their leaks carry no module name that a suppression could match. Address checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
