# Runs the real executable headless into the game, where two controllers join through the joypad
# assignment window: the first as the main player, the second as the second player; passes when it
# exits 0 (no sanitizer report at exit either) and the log shows both requests and the second player
# added after the second one.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(510)
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()"
    "Joypad #0 Has requested to join the game" "Joypad #1 Has requested to join the game" "Add player 2 to game")
