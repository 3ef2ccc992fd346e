// Default options of the sanitizer runtimes, compiled into the test programs
// and the fuzz target of the sanitizer build. They hold however a program is
// started (by CTest, by the test discovery after a build, or by hand); the
// ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS variables still override them.

#define MORDUNE_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

// The first report of an invalid access or a leak ends the program with a
// failure status.
MORDUNE_SANITIZER_HOOK const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

// Undefined behaviour is fatal already through -fno-sanitize-recover; the
// stack trace says where it happened.
MORDUNE_SANITIZER_HOOK const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

// Leaks inside the system libraries that Qt loads are not ours; see the file
// for each of them.
MORDUNE_SANITIZER_HOOK const char* __lsan_default_options() {
    return "suppressions=" MORDUNE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
