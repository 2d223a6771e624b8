# QOR_SANITIZE=ON builds every target with AddressSanitizer (leak checks included) and UndefinedBehaviorSanitizer.
# Undefined behaviour is fatal (-fno-sanitize-recover), so a test that hits it fails instead of printing a line;
# only nonnull-attribute stays recoverable, so that tests/sanitizers/ubsan.supp can drop its reports from Qt's
# headers, and halt_on_error stops the test on any other report of it.
# The tests run with the options below (add_qor_test puts QOR_SANITIZER_ENVIRONMENT into each test's
# environment), so `ctest` in such a build folder behaves as scripts/test does.

option(QOR_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(QOR_SANITIZER_ENVIRONMENT "")
if(QOR_SANITIZE)
    set(qor_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
                           -fsanitize-recover=nonnull-attribute -fno-omit-frame-pointer)
    add_compile_options(${qor_sanitize_flags})
    add_link_options(${qor_sanitize_flags})

    # fast_unwind_on_malloc=0: Qt's libraries have no frame pointers, and leak reports (and the suppressions) need
    # whole allocation stacks.
    set(qor_sanitizer_dir "${CMAKE_SOURCE_DIR}/tests/sanitizers")
    set(QOR_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=30:strict_string_checks=1:check_initialization_order=1"
        "LSAN_OPTIONS=suppressions=${qor_sanitizer_dir}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=suppressions=${qor_sanitizer_dir}/ubsan.supp:print_stacktrace=1:halt_on_error=1")
endif()
