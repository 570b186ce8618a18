// Linked into sanitized programs only. Mesa unloads its driver at exit, after which the leak
// checker would report everything that the driver's globals still pointed to.
extern "C" int dlclose(void* /*module*/) {
    return 0;
}
