// Linked into every test program and build-time tool, so the leak checker knows the system
// libraries' own allocations however the program is started (ctest, by hand, a debugger).
extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}

}
