# Runs the real executable headless into the game, where a second controller joins as the second seat
# through the stand-in assignment; passes when it exits 0 (no sanitizer report at exit either) and the
# log shows both pads taken and the second player added.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(
    COMMAND "${GAME_EXE}" --headless --frames 320 --data-dir "${DATA_DIR}" --input-script "${SCRIPT}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lorwyck exited with ${rc}\n${log}")
endif()
set(previous -1)
foreach(line "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "Joypad #0 confirmed for seat 0"
             "Joypad #1 Has requested to join the game" "Joypad #1 confirmed for seat 1" "Add player 2 to game")
    string(FIND "${log}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the log lacks \"${line}\"\n${log}")
    endif()
    if(at LESS previous)
        message(FATAL_ERROR "\"${line}\" comes too early\n${log}")
    endif()
    set(previous ${at})
endforeach()
