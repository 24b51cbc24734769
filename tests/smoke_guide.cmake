# Runs the real executable headless as a development run (--guide GUIDE_DIR) into the game, where the main player
# presses F8: the guide's two top pages and its lists are written into the folder named on the command line, which
# did not exist before.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
file(REMOVE_RECURSE "${GUIDE_DIR}")
smoke_run(480 --new-game-start 200.5,174.5,0 --guide "${GUIDE_DIR}")
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "Writing map, resolved Region="
    "Guide written to ${GUIDE_DIR}/" "MAP LOADED! Time=")
foreach(page _VellmoorIII_Guide.html locactions_All.html subPages/_locationList.html subPages/_enemyList.html
        subPages/_itemList.html subPages/_characterList.html subPages/_cardList.html)
    if(NOT EXISTS "${GUIDE_DIR}/${page}")
        message(FATAL_ERROR "the guide lacks ${page}\n${log}")
    endif()
endforeach()
if(log MATCHES "ERROR: Could NOT")
    message(FATAL_ERROR "the guide reported a failure\n${log}")
endif()
