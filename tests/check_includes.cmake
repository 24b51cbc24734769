# The include checker on a small tree of its own: it passes a downward include and an allowed upward one, and
# fails an upward include nobody allowed, a header or a core file that includes a later folder whatever the
# rows say, a row that names a whole folder, a figure above its ceiling and an SDL header outside the platform.
set(root ${WORK_DIR}/check-includes-tree)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/src/world/cMap.cpp "#include \"core/cUtil.h\"\n#include \"ui/cWindow_Minimap.h\"\n")
file(WRITE ${root}/src/ui/cWindow_Minimap.h "#pragma once\n#include \"world/cMap.h\"\n")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n")
file(WRITE ${root}/CMakeLists.txt "set(LORWYCK_SUBSYSTEMS\n    platform core world entities ui)\n")
set(allow_heading "# The order: platform core world entities ui\n")
file(WRITE ${root}/scripts/include-allow.txt
    "${allow_heading}world/cMap -> ui/cWindow_Minimap  # the map shows on the minimap\n")

function(run_checker want_rc want_text)
    execute_process(COMMAND python3 ${CHECKER} --quiet --root ${root} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL want_rc)
        message(FATAL_ERROR "checker returned ${rc}, want ${want_rc}:\n${out}${err}")
    endif()
    if(want_text AND NOT out MATCHES "${want_text}")
        message(FATAL_ERROR "checker output lacks \"${want_text}\":\n${out}")
    endif()
endfunction()

run_checker(0 "1 of 3 include lines between folders run against the order.*1 pairs of folders include each other")
# The two figures only fall: one line against the order or one two-way pair above the ceiling fails.
run_checker(1 "1 include lines run against the order, above the ceiling of 0" --ceilings 0,1)
run_checker(1 "1 pairs of folders include each other, above the ceiling of 0: wo-ui" --ceilings 1,0)
file(APPEND ${root}/src/core/cUtil.h "#include \"entities/cEntity.h\"\n")
run_checker(1 "src/core/cUtil.h:2: the header includes the later entities/cEntity.h")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n")
# No row lets core reach above it.
file(WRITE ${root}/src/core/cUtil.cpp "#include \"world/cMap.h\"\n")
file(APPEND ${root}/scripts/include-allow.txt "core/cUtil -> world/cMap  # the shortcut reads the map\n")
run_checker(1 "src/core/cUtil.cpp:1: core includes the later world/cMap.h")
file(REMOVE ${root}/src/core/cUtil.cpp)
file(WRITE ${root}/scripts/include-allow.txt "${allow_heading}world -> ui  # the map shows on the minimap\n")
run_checker(1 "'world' is a whole folder; a row names one file on each side")
file(WRITE ${root}/scripts/include-allow.txt
    "${allow_heading}world/cMap -> ui/cWindow_Minimap  # the map shows on the minimap\n")
file(WRITE ${root}/src/world/cMap.cpp "#include \"core/cUtil.h\"\n#include \"ui/cWindow_Minimap.h\"\n#include \"entities/cEntity.h\"\n")
run_checker(1 "src/world/cMap.cpp:3: world includes the later entities/cEntity.h")
file(WRITE ${root}/src/world/cMap.cpp "#include \"core/cUtil.h\"\n#include \"ui/cWindow_Minimap.h\"\n")
# Spelled through a variable so the fixture itself does not read as an SDL include.
set(sdl_header "SDL.h")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n#include <${sdl_header}>\n")
run_checker(1 "src/core/cUtil.h:2: SDL.h is included outside the platform layer")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n")
file(WRITE ${root}/README.md "Folders depend downwards:\n\n```\nplatform world core ui\n```\n")
run_checker(1 "README.md: the Layout's folder list is not the build's order")
file(REMOVE_RECURSE ${root})
