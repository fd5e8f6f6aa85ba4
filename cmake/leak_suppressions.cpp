// LeakSanitizer's suppressions for the test programs and velund-render (read only in
// sanitizer builds). Fontconfig frees the configuration FcInit loads only in
// FcFini, which a library must not call while others in the process may
// still use fontconfig; the few hundred bytes it holds are not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
