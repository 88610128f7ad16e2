#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps its caches in globals. Once it is unloaded they look like leaks from nowhere, so under
/// the leak checker libraries stay loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
