// LeakSanitizer's suppressions for the test programs and velund-render (read only in
// sanitizer builds). Fontconfig frees the configuration FcInit loads only in
// FcFini, which a library must not call while others in the process may
// still use fontconfig; the few hundred bytes it holds are not a leak of ours.
// Likewise libdbus, which Qt's desktop integration opens on a real X display:
// its connection's buffers live until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

// Without this, every exit that used a suppression prints a table of them on
// standard error, and the tests that expect an exact message (or none) there
// would see it.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
