# The marker checker on a small tree of its own: an owner-side marker passes, a caller-side one and one that
# names no folder fail.
set(root ${WORK_DIR}/check-later-tree)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/src/story/cQuest.h "bool quest_Start() { return false; } // LATER(story)\n")
file(WRITE ${root}/src/world/cMap.cpp "#pragma once\n")

function(run_checker want_rc want_text)
    execute_process(COMMAND python3 ${CHECKER} --root ${root} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL want_rc)
        message(FATAL_ERROR "checker returned ${rc}, want ${want_rc}:\n${out}${err}")
    endif()
    if(want_text AND NOT out MATCHES "${want_text}")
        message(FATAL_ERROR "checker output lacks \"${want_text}\":\n${out}")
    endif()
endfunction()

run_checker(0 "1 LATER markers")
file(APPEND ${root}/src/world/cMap.cpp "// LATER(story): start the quest here\n")
run_checker(1 "src/world/cMap.cpp:2: LATER\\(story\\) sits outside src/story")
file(WRITE ${root}/src/world/cMap.cpp "// LATER(weather)\n")
run_checker(1 "src/world/cMap.cpp:1: LATER\\(weather\\) names no folder of src")
file(REMOVE_RECURSE ${root})
