# Runs the real executable headless through splash, main menu, game and back with the enter_game
# input script, from an empty data folder; passes when it exits 0 and the log holds the splash lines.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(480)
# The default 1280 x 720 window at the game's pixels per unit gives the 25 x 15 tile window, and map 0
# loads on entering the game.
smoke_expect_lines(ANY_ORDER "cAppState_Splash - init_StartAndLoadNowEverythingIsReady()" "Resources loaded, time was = "
    "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "cMapPresenter - window 25 x 15 tiles"
    "MAP LOADED! Time=")
# Back in the main menu after the game: its ready line appears twice.
string(REGEX MATCHALL "cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady\\(\\)" menus "${log}")
list(LENGTH menus menuCount)
if(menuCount LESS 2)
    message(FATAL_ERROR "the run did not return to the main menu\n${log}")
endif()
