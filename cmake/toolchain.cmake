set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 reports false overlaps and overflows inside std::string when it optimises.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# A source file that is included in its folder's unit is not a header.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
# Fused multiply-adds would make a run depend on the optimiser.
add_compile_options(-ffp-contract=off)

option(VARNOCK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VARNOCK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(VARNOCK_FUZZ "Build for libFuzzer, with Clang" OFF)
if(VARNOCK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(VARNOCK_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp>)

function(varnock_precompile target)
    target_precompile_headers(${target} PRIVATE ${VARNOCK_COMMON_HEADERS} ${ARGN})
    # No two precompiled headers are equal byte for byte, so the cache goes by this file instead.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${VARNOCK_COMMON_HEADERS} ${ARGN}")
endfunction()

# Three times as fast from cold. File-local names must then differ within a folder.
option(VARNOCK_UNITY "Compile the sources of each folder as one unit" ON)

# Replaces a list of sources by one generated file for each of their folders.
function(varnock_join_folders list)
    set(units "")
    foreach(source IN LISTS ${list})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} unit)
        string(APPEND text_${unit} "#include \"${source}\"\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}")
    endforeach()
    list(TRANSFORM units REPLACE "(.+)" "${CMAKE_BINARY_DIR}/units/\\1.cpp")
    set(${list} ${units} PARENT_SCOPE)
endfunction()

# A static library of every source file under the given folders, except main.cpp.
function(varnock_library name)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(VARNOCK_UNITY)
        varnock_join_folders(sources)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    varnock_precompile(${name})
endfunction()

function(varnock_program name source library)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} content)
endfunction()
