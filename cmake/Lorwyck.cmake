# Helpers shared by the subsystem libraries, tests and benchmarks.

set(LORWYCK_LIBRARIES "")

# lorwyck_subsystem(world) makes lorwyck_world from src/world/*.cpp (not its sub-folders).
function(lorwyck_subsystem sub)
    string(REPLACE "/" "_" name ${sub})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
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
