# Runs the real executable headless from the field south of Ashwick into the town and out again; passes when it
# exits 0 and the log shows the town discovered, its music and then the map's music again (a travel track), in that order;
# the picture of frame 1270 shows the visual log's discovery line and the town's banner under the minimap.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(1970 --new-game-start 386.5,646.5,0 --screenshot 1270:${SHOT})
smoke_expect_lines(IN_ORDER "MAP LOADED! Time=" "Place discovered: 11 阿什维克"
    "Music now: Audio/Music/01_Town_Ashwick_Town04" "_Travel_")
smoke_probe_picture()
