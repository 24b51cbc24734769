# Helpers shared by the subsystem libraries, tests and benchmarks.

set(LORWYCK_LIBRARIES "")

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
    if(NOT sub STREQUAL "platform")
        # Headers only from here: the symbols come from the lorwyck_game group at the final link,
        # so a subsystem may call a later one without a cyclic target link.
        target_link_libraries(lorwyck_${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
    endif()
    if(NOT sub STREQUAL "tools/respack")
        set(LORWYCK_LIBRARIES ${LORWYCK_LIBRARIES} lorwyck_${name} PARENT_SCOPE)
    endif()
endfunction()
