set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the members whose defaults will do.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(TOLLMERE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    # The instrumentation makes GCC see uninitialised reads inside the standard library.
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized ${sanitizers})
    add_link_options(${sanitizers})
elseif(TOLLMERE_THREAD_SANITIZE)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -Wno-maybe-uninitialized -fsanitize=thread)
    add_link_options(-fsanitize=thread)
else()
    # GCC 12 reports overlapping copies in sound std::string code (its bug 105329).
    add_compile_options(-O2 -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The library headers that nearly every file needs are parsed once.
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_headers(common_headers ${common_headers})
