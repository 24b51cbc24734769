# Runs the real executable headless into the game and into the lava strip near the start, and stands there;
# passes when it exits 0 and the log shows the burns reaching the death hand-off only after the game began.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(901 --screenshot 600:${SHOT})
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "MAP LOADED! Time="
    "death_HandleDeath: the death family is not built yet")
