# Runs the real executable headless into the game, where a second controller joins as the second seat
# through the stand-in assignment; passes when it exits 0 (no sanitizer report at exit either) and the
# log shows both pads taken and the second player added.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(320)
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "Joypad #0 confirmed for seat 0"
    "Joypad #1 Has requested to join the game" "Joypad #1 confirmed for seat 1" "Add player 2 to game")
