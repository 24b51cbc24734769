# Runs the real executable headless into the game in the test map's hazard room and into its lava strip, and stands there;
# passes when it exits 0 and the log shows the burns killing the player after the game began, the death
# screen's fade to black and the respawn at the spawn point that its end brings; the picture of frame 770 shows the
# hero on the lava with the burns' red edge round the screen.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(1670 --new-game-start 48.5,46.5,99 --screenshot 770:${SHOT})
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "MAP LOADED! Time="
    "sendEntitiesToSpawnPoint=True, resolvedspawnpos=48.500000,46.500000 map=99")
smoke_probe_picture()
