# Runs the real executable headless into the game and into the lava strip near the start, and stands there;
# passes when it exits 0 and the log shows the burns killing the player after the game began, the death
# screen's fade to black and the respawn at the spawn point that its end brings.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(1670 --screenshot 770:${SHOT})
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "MAP LOADED! Time="
    "sendEntitiesToSpawnPoint=True, resolvedspawnpos=366.500000,702.500000 map=1")
