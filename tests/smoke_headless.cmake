# Runs the real executable headless for 300 frames without input from an empty data folder; passes when it exits
# 0 and the log shows the splash loading the resources and handing over to a ready main menu.
set(SCRIPT "${DATA_DIR}-none.txt")
file(WRITE "${SCRIPT}" "# no input\n")
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(300)
smoke_expect_lines(IN_ORDER "cAppState_Splash - init_StartAndLoadNowEverythingIsReady()" "Resources loaded, time was = "
    "Scene \"Scenes/sceneAppState_MainMenu\"" "cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()")
