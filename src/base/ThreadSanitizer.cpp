// What the thread sanitizer must not report, built into every program of a `threads` build.
#if defined(__SANITIZE_THREAD__)

/// Libraries that run threads of their own and synchronise them in code the sanitizer cannot see, so that each block of
/// memory they hand from one of their threads to another would look like a race: OpenMP under the synthesiser, the
/// HTTP server's first requests on its static patterns, FFmpeg's decoding threads and the software OpenGL's. Only the
/// library's own calls are ignored; our code is still checked, also where the library calls it.
///
/// The C library's zone reading, which frees and copies the zone's name under a lock of its own that the sanitizer does
/// not see, so that two threads that read the local calendar at once look as if they raced over that name.
extern "C" const char* __tsan_default_suppressions() {
    return "race:tzset_internal\n"
           "called_from_lib:libgomp.so\n"
           "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libavutil.so\n"
           "called_from_lib:libavcodec.so\n"
           "called_from_lib:swrast_dri.so\n";
}

#endif
