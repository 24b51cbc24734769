# The console through the real options window, message box and typed text: the typed line reaches the
# command table and gives the apple to the player.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(500)
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "Processing command: itemg apple")
