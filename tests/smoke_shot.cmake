# Runs the real executable headless with an input script and a screenshot; passes when it exits 0, the log holds
# EXPECT in order after the game began, and every picture probe of PROBES holds on the screenshot (png_probe.py:
# a box of the picture with a colour it must or must not show). The picture is also for a person to look at.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
set(extra)
if(DEFINED START)
    list(APPEND extra --new-game-start ${START})
endif()
if(DEFINED SEED)
    list(APPEND extra --seed ${SEED})
endif()
file(REMOVE "${SHOT}")
smoke_run(${FRAMES} ${extra} --screenshot ${SHOT_FRAME}:${SHOT})
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" ${EXPECT})
smoke_probe_picture()
