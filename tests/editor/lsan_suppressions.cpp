// Leaks inside the system's font and display libraries, not ours. Built into
// the test program so they hold however the tests are started.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libdbus\n";
}
