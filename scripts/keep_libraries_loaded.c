/* Preloaded into the sanitizer run (scripts/sanitize.sh): libraries that a
 * process loads at run time (SDL loads X11, the GL driver and D-Bus so) stay
 * mapped until it exits. The leak check at exit then still scans their data,
 * which holds most of what they allocated, and names them in its reports, so
 * that the suppressions can match a system library by name. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
