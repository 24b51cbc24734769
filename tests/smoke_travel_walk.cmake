# Runs the real executable headless from a start tile with an input script that walks to a map object or a
# character and presses interact there; passes when it exits 0, the log holds EXPECT in order after the game
# began, COUNT_LINE appears at least COUNT times, and the screenshot shows what PROBES names.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(${FRAMES} --new-game-start ${START} --screenshot ${SHOT_FRAME}:${SHOT})
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" ${EXPECT})
if(DEFINED COUNT_LINE)
    string(REGEX MATCHALL "${COUNT_LINE}" found "${log}")
    list(LENGTH found n)
    if(n LESS ${COUNT})
        message(FATAL_ERROR "\"${COUNT_LINE}\" shows ${n} times, fewer than ${COUNT}\n${log}")
    endif()
endif()
smoke_probe_picture()
