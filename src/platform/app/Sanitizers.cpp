// How the address and leak sanitisers are set up. Other builds have nothing here.
#ifdef __SANITIZE_ADDRESS__

/// GCC 12's leak checker misjudges the thread-local blocks of libraries that are loaded late, and now and then crashes.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:intercept_tls_get_addr=0";
}

/// SDL asks for the desktop's message bus, whose library never frees its tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// The graphics driver keeps its caches in globals. Once it is unloaded they look like leaks from nowhere, so
/// libraries stay loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
