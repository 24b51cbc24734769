# Runs the real executable headless through two game scenes, opening and closing the stand-in menu
# windows in each; passes when it exits 0 (no sanitizer report either: the second scene's windows
# replace the first's in the seat's window set) and both game scenes became ready.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(915)
string(REGEX MATCHALL "cAppState_Game - init_StartAndLoadNowEverythingIsReady\\(\\)" games "${log}")
list(LENGTH games gameCount)
if(gameCount LESS 2)
    message(FATAL_ERROR "the run did not enter the game twice\n${log}")
endif()
