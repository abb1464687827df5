// How the thread sanitizer looks at the tests of work on other threads. It is linked into each of them.

/// Qt and the libraries below it are not built for the sanitizer, so it cannot see what synchronises their
/// own threads (the QML loader, the PDF renderer, the network), and it took their allocations and
/// condition variables for races: those reports are left out. Every access of our own code is still
/// watched, and so is every hand-over between our threads, whatever the event loop that runs the code.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1";
}
