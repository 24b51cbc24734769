# Runs the real executable headless through splash, main menu, game and back with the enter_game
# input script, from an empty data folder; passes when it exits 0 and the log holds the splash lines.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(
    COMMAND "${GAME_EXE}" --headless --frames 480 --data-dir "${DATA_DIR}" --input-script "${SCRIPT}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lorwyck exited with ${rc}\n${log}")
endif()
# The default 1280 x 720 window at the game's pixels per unit gives the 25 x 15 tile window, and map 0
# loads on entering the game.
foreach(line "cAppState_Splash - init_StartAndLoadNowEverythingIsReady()" "Resources loaded, time was = "
             "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "cMapPresenter - window 25 x 15 tiles"
             "MAP LOADED! Time=")
    string(FIND "${log}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the log lacks \"${line}\"\n${log}")
    endif()
endforeach()
# Back in the main menu after the game: its ready line appears twice.
string(REGEX MATCHALL "cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady\\(\\)" menus "${log}")
list(LENGTH menus menuCount)
if(menuCount LESS 2)
    message(FATAL_ERROR "the run did not return to the main menu\n${log}")
endif()
