// How the leak check of the address sanitizer runs, built into every program of a `sanitize` build.
#if defined(__SANITIZE_ADDRESS__)

/// The leak check takes what each thread keeps in the thread-local data of a library loaded at run time, such as the GL
/// driver's compiler, as still in use. The C library makes that data a small block of the heap for each thread, through
/// the dynamic linker, all of whose blocks the check counts as reachable. The check also notes each block as it is
/// made, to scan it as a range of its own, and guesses the range from the 16 bytes before the block when the block
/// starts 16 bytes past a page, as one in some hundreds does. That is a layout of older C libraries: here those bytes
/// are the sanitizer's own record of the block, which reads as a range from a tiny address, and the check faults in
/// its own thread as it scans it. Where the block lands depends on every allocation before it, so that any change to
/// the program, or the load of the machine, can bring it there. The noting gives no other range to scan with our C
/// library, and is left off.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
