# Helpers shared by the subsystem libraries, tests and benchmarks.

set(LORWYCK_LIBRARIES "")

# The standard headers and {fmt} that most files of the game read, parsed once a library instead of once a file.
# Only outside headers: ours change too often, and each change would rebuild every file behind it.
set(LORWYCK_PRECOMPILED_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional>
    <stdexcept> <map> <string> <string_view> <utility> <vector> <fmt/format.h>)

# lorwyck_subsystem(ui) makes lorwyck_ui from src/ui/**/*.cpp: its own sub-folders (ui/hud) belong to it,
# while a sub-folder that is a subsystem of its own (story/scripts) and the platform demo do not.
function(lorwyck_subsystem sub)
    string(REPLACE "/" "_" name ${sub})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
    foreach(other IN LISTS LORWYCK_SUBSYSTEMS)
        string(FIND "${other}" "${sub}/" at)
        if(at EQUAL 0)
            list(FILTER sources EXCLUDE REGEX "/src/${other}/")
        endif()
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/src/platform/demo/")
    if(sub STREQUAL "tools/respack")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    if(NOT sources)
        return()
    endif()
    add_library(lorwyck_${name} STATIC ${sources})
    target_include_directories(lorwyck_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    # One precompiled header for the libraries, each a tenth of a gigabyte: the platform keeps its own, as its SDL
    # and Box2D definitions would make it unusable for the others.
    if(sub STREQUAL "platform" OR sub STREQUAL "core")
        target_precompile_headers(lorwyck_${name} PRIVATE ${LORWYCK_PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(lorwyck_${name} REUSE_FROM lorwyck_core)
    endif()
    lorwyck_cache_precompiled_headers(lorwyck_${name})
    # The dialogue scripts are many short files over the same few headers: larger batches.
    if(sub STREQUAL "story/scripts")
        lorwyck_unity_batches(lorwyck_${name} 16 ${sources})
    else()
        lorwyck_unity_batches(lorwyck_${name} 8 ${sources})
    endif()
    if(NOT sub STREQUAL "platform")
        # Headers only from here: the symbols come from the lorwyck_game group at the final link,
        # so a subsystem may call a later one without a cyclic target link.
        target_link_libraries(lorwyck_${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
    endif()
    if(NOT sub STREQUAL "tools/respack")
        set(LORWYCK_LIBRARIES ${LORWYCK_LIBRARIES} lorwyck_${name} PARENT_SCOPE)
    endif()
endfunction()

# ccache stores a compile that reads a precompiled header only when told that the header's macros and the time
# macros may be taken on trust; without it every such compile misses the cache. The build sets that for the
# targets with precompiled headers alone, whatever the developer's ccache settings say otherwise.
function(lorwyck_cache_precompiled_headers target)
    if(NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
        return()
    endif()
    set(sloppiness pch_defines,time_macros)
    if(DEFINED ENV{CCACHE_SLOPPINESS})
        set(sloppiness "$ENV{CCACHE_SLOPPINESS},${sloppiness}")
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=${sloppiness};${CMAKE_CXX_COMPILER_LAUNCHER}")
endfunction()

# lorwyck_unity_batches(lorwyck_tests 8 ${sources}) compiles the given files of the target in batches of up to 8,
# each batch as one file, so the game headers they share are parsed and their inline code generated once a batch.
# cmake/unity_batches.py lets two files share a batch only when nothing one declares for itself outside its
# functions means something else to the other, both open the same namespaces and no macro of one rewrites the
# other: no file can then see, call or clash with another's helper. A file that changes is read again, so a helper
# added later moves it to a batch where its name is free. All targets are sorted in one go once the whole project
# is read (lorwyck_sort_batches), as they share most of their headers.
function(lorwyck_unity_batches target batch)
    if(NOT LORWYCK_BATCHES)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY LORWYCK_BATCH_TARGETS ${target})
    set_property(GLOBAL PROPERTY LORWYCK_BATCH_SIZE_${target} ${batch})
    set_property(GLOBAL PROPERTY LORWYCK_BATCH_SOURCES_${target} ${ARGN})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # g++ takes a batched file for a header and warns on each of its types that holds one of the file's own
    # unnamed-namespace types, which is harmless in a file compiled once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

function(lorwyck_sort_batches)
    get_property(targets GLOBAL PROPERTY LORWYCK_BATCH_TARGETS)
    if(NOT targets)
        return()
    endif()
    set(requests "")
    foreach(target IN LISTS targets)
        get_property(batch GLOBAL PROPERTY LORWYCK_BATCH_SIZE_${target})
        get_property(sources GLOBAL PROPERTY LORWYCK_BATCH_SOURCES_${target})
        foreach(src IN LISTS sources)
            string(APPEND requests "${target}\t${batch}\t${src}\n")
        endforeach()
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/unity_batches.requests "${requests}")
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_batches.py
        --cache ${CMAKE_BINARY_DIR}/unity_batches.cache ${CMAKE_BINARY_DIR}/unity_batches.requests
        OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/cmake/unity_batches.py)
    if(failed)
        message(WARNING "The batch sorter failed (${failed}): every file compiles alone")
        return()
    endif()
    string(REGEX REPLACE "\n$" "" batches "${batches}")
    string(REPLACE "\n" ";" batches "${batches}")
    foreach(line IN LISTS batches)
        string(REPLACE "\t" ";" parts "${line}")
        list(GET parts 0 target)
        list(GET parts 1 group)
        list(GET parts 2 src)
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}_${group})
        math(EXPR joining_${target} "${joining_${target}} + 1")
    endforeach()
    set(summary "")
    foreach(target IN LISTS targets)
        get_property(sources GLOBAL PROPERTY LORWYCK_BATCH_SOURCES_${target})
        list(LENGTH sources n)
        if(NOT joining_${target})
            set(joining_${target} 0)
        endif()
        string(APPEND summary " ${target} ${joining_${target}}/${n}")
    endforeach()
    message(STATUS "Files compiled in batches:${summary}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lorwyck_sort_batches)
