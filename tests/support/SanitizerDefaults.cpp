// The sanitizers' settings of the test programs, read by the sanitizer runtimes at start-up
// (an environment variable of the same name still adds to them): a fault stops the program
// with its stack, and a leak is a fault, except what a library keeps for the life of the
// process.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// fontconfig builds its default configuration on first use and never frees it.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

} // extern "C"
