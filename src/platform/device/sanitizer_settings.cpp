// What the sanitizers ask of the program as it starts, so that every way of running it gets the same settings.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

/// The leak check otherwise misreads the thread-local blocks of a loaded driver now and then, and crashes on them.
const char* __asan_default_options() { return "intercept_tls_get_addr=0:detect_stack_use_after_return=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// SDL connects to the desktop's message bus, whose library keeps a block to the end.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The graphics driver stays loaded: what its globals hold would look lost once they were gone.
int dlclose(void*) noexcept { return 0; }
}

#endif
