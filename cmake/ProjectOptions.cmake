# One interface target carries the warnings and the sanitizer switches, so every
# library and executable of the project is built the same way.
option(KORVAN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(KORVAN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(korvan_options INTERFACE)
target_compile_features(korvan_options INTERFACE cxx_std_20)

if(MSVC)
    target_compile_options(korvan_options INTERFACE /W4 /permissive- /utf-8)
    if(KORVAN_WARNINGS_AS_ERRORS)
        target_compile_options(korvan_options INTERFACE /WX)
    endif()
else()
    target_compile_options(korvan_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
        -Wunused -Woverloaded-virtual -Wimplicit-fallthrough)
    if(KORVAN_WARNINGS_AS_ERRORS)
        target_compile_options(korvan_options INTERFACE -Werror)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 at -O3 reports std::string concatenations of the standard
        # library itself as overlapping copies (a known false positive).
        target_compile_options(korvan_options INTERFACE -Wno-restrict)
    endif()
    if(KORVAN_SANITIZE)
        target_compile_options(korvan_options INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(korvan_options INTERFACE -fsanitize=address,undefined)
    endif()
endif()

# Coverage instrumentation for libFuzzer (clang only): the libraries are built
# with it so the fuzzers see their branches; the fuzz targets link the fuzzer.
option(KORVAN_FUZZ_INSTRUMENT "Instrument the libraries for libFuzzer (clang)" OFF)
if(KORVAN_FUZZ_INSTRUMENT)
    target_compile_options(korvan_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
