# QUORVEL_SANITIZE builds every library, program and test with AddressSanitizer
# (LeakSanitizer comes with it on Linux) and UndefinedBehaviorSanitizer. Any
# report ends the process with a failure, so a test that trips one fails.
#
# The asan preset builds with clang, where the sanitizers come from and the
# fuzzers are built: it compiles this instrumented build in about 60% of GCC's
# time, and with GCC building the default preset both compilers check the code.
#
# Run the tests with the options that ./test sets, so that the leaks of system
# libraries listed in cmake/lsan.supp are not taken for ours:
#   ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1
#   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
#   LSAN_OPTIONS=suppressions=<source>/cmake/lsan.supp:print_suppressions=0
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUORVEL_SANITIZE)
  set(_quorvel_sanitize -fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
  add_compile_options(${_quorvel_sanitize})
  add_link_options(${_quorvel_sanitize})
  unset(_quorvel_sanitize)
endif()
