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

# lorwyck_unity_build(lorwyck_story_scripts 16) compiles the target's files in batches of 16, each batch as one
# file, so the headers they share are parsed once a batch. In a batch, what one file declares for itself alone is
# seen by the files after it, so a file joins a batch only when it declares nothing of its own outside its
# functions but aliases that mean the same in every file of the target (using P = cDiaPattern; using fmt::arg;):
# a helper, constant, type, static or macro of its own keeps it a file alone. Every such file is read again when
# it changes, so a helper added later takes its file out of the batches before it could clash.
function(lorwyck_unity_build target batch)
    get_target_property(sources ${target} SOURCES)
    set(joining "")
    set(alias_names "")
    foreach(src IN LISTS sources)
        file(READ "${src}" text)
        string(REGEX REPLACE "//[^\n]*" "" text "${text}")
        set(rest "\n${text}")
        string(REGEX REPLACE "\nnamespace {([ \n]*using [A-Za-z_:]+( = [A-Za-z_:]+)?;)*[ \n]*}" "" rest "${rest}")
        if(rest MATCHES "namespace {" OR rest MATCHES "\n[ \t]*#[ \t]*define"
                OR rest MATCHES "\n(static|const|constexpr|inline|template|using|struct|class|enum|union|typedef)[ \n]")
            continue()
        endif()
        string(REGEX MATCHALL "using [A-Za-z_]+ = [A-Za-z_:]+;" aliases "${text}")
        foreach(a IN LISTS aliases)
            string(REGEX REPLACE "using ([A-Za-z_]+) = ([A-Za-z_:]+);" "\\1" name "${a}")
            string(REGEX REPLACE "using ([A-Za-z_]+) = ([A-Za-z_:]+);" "\\2" type "${a}")
            if(DEFINED alias_${name} AND NOT alias_${name} STREQUAL type)
                set(alias_${name} "-")
            else()
                set(alias_${name} "${type}")
            endif()
            list(APPEND alias_names ${name})
        endforeach()
        list(APPEND joining "${src}")
        set(aliases_of_${src} "${aliases}")
    endforeach()
    set(alone "")
    foreach(src IN LISTS sources)
        if(NOT src IN_LIST joining)
            list(APPEND alone "${src}")
            continue()
        endif()
        foreach(a IN LISTS aliases_of_${src})
            string(REGEX REPLACE "using ([A-Za-z_]+) = .*" "\\1" name "${a}")
            if(alias_${name} STREQUAL "-")
                list(APPEND alone "${src}")
                break()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES alone)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    if(alone)
        set_source_files_properties(${alone} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    list(LENGTH sources n_all)
    list(LENGTH alone n_alone)
    math(EXPR n_joining "${n_all} - ${n_alone}")
    message(STATUS "${target}: ${n_joining} of ${n_all} files compiled in batches of ${batch}")
endfunction()
