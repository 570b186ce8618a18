# Language level, warnings, sanitizers and the tools that keep builds quick.

option(OVERCOAT_WERROR "Treat warnings as errors" OFF)
option(OVERCOAT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fast-math and no fused operations: timers are compared exactly, and one seed gives one game.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# An index out of range in a standard container stops the program instead of reading on.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(OVERCOAT_WERROR)
    add_compile_options(-Werror)
endif()

if(OVERCOAT_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-Og -g1")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts share the cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Nearly every file needs these, and parsing them is most of its compile time.
set(OVERCOAT_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory>
    <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <fmt/core.h>)
