# The include checker on a small tree of its own: it passes a downward include and an allowed upward one,
# and fails an upward include nobody allowed and an SDL header outside the platform layer.
set(root ${WORK_DIR}/check-includes-tree)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/src/world/cMap.h "#include \"core/cUtil.h\"\n#include \"ui/cWindow_Minimap.h\"\n")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n")
file(WRITE ${root}/scripts/include-allow.txt "world/cMap -> ui/cWindow_Minimap  # the map shows on the minimap\n")

function(run_checker want_rc want_text)
    execute_process(COMMAND python3 ${CHECKER} --quiet --root ${root} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL want_rc)
        message(FATAL_ERROR "checker returned ${rc}, want ${want_rc}:\n${out}${err}")
    endif()
    if(want_text AND NOT out MATCHES "${want_text}")
        message(FATAL_ERROR "checker output lacks \"${want_text}\":\n${out}")
    endif()
endfunction()

run_checker(0 "")
file(APPEND ${root}/src/core/cUtil.h "#include \"entities/cEntity.h\"\n")
run_checker(1 "src/core/cUtil.h:2: core includes the later entities/cEntity.h")
# Spelled through a variable so the fixture itself does not read as an SDL include.
set(sdl_header "SDL.h")
file(WRITE ${root}/src/core/cUtil.h "#pragma once\n#include <${sdl_header}>\n")
run_checker(1 "src/core/cUtil.h:2: SDL.h is included outside the platform layer")
file(REMOVE_RECURSE ${root})
