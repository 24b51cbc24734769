# Runs the real executable headless through splash, main menu (a new character in the first slot), game, back to
# the menu and a load of that slot, with the enter_game input script, from an empty data folder; passes when it
# exits 0 and the log holds the lines of each step.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(820)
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
smoke_expect_lines(IN_ORDER "Press start - v111" "Create game save complete...SUCCESS"
    "cAppState_Game - init_StartAndLoadNowEverythingIsReady()")
# The loaded game is entered a second time.
string(REGEX MATCHALL "cAppState_Game - init_StartAndLoadNowEverythingIsReady\\(\\)" games "${log}")
list(LENGTH games gameCount)
if(gameCount LESS 2)
    message(FATAL_ERROR "the saved slot was not loaded into the game\n${log}")
endif()
