# Runs the real executable headless into the game at the morning hour and stands among Lorwyck's shopkeepers;
# passes when it exits 0 and the log shows the waypoints file read with the route table's total before the characters
# and the map. The picture shows the townsfolk at their work places: their name plates round the hero.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(572 --new-game-start 191.5,612.5,0 --screenshot 570:${SHOT})
smoke_expect_lines(IN_ORDER "Loading waypoints file" "Waypoints loaded!" "Database Waypoint BH loaded! Total=117"
    "Database Character BH loaded! Total=209" "cAppState_Game - init_StartAndLoadNowEverythingIsReady()"
    "MAP LOADED! Time=")
foreach(bad "ERRORR! Waypoint" "Waypoints file could not")
    string(FIND "${log}" "${bad}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the waypoints file did not read cleanly\n${log}")
    endif()
endforeach()
smoke_probe_picture()
