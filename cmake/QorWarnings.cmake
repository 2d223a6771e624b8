# Compiler warnings of every target below the root. Included before the first add_subdirectory, so the layers, the
# tools, the tests, the benchmarks and the fuzz targets all get them. Qt's headers come in as system includes of its
# imported targets and stay quiet.
#
#   cmake -DQOR_WERROR=ON ...     # warnings fail the build (scripts/test does this)

option(QOR_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wshadow)
if(QOR_WERROR)
    add_compile_options(-Werror)
endif()
