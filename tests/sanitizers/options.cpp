// Run-time options of AddressSanitizer, LeakSanitizer and
// UndefinedBehaviorSanitizer for every program of the sanitizer build, so that
// a program run by hand reports exactly as it does under ctest. Options given in
// ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still take precedence.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:"
           "abort_on_error=0:exitcode=23";
}

// The suppressions file names third-party libraries only (see its comments).
const char* __lsan_default_options() { return "suppressions=" QUORVALE_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}
