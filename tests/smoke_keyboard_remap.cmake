# Runs the real executable headless through the options window into the keyboard wizard and binds all 23
# keys; passes when it exits 0, the wizard said it completed, and "defaultKeyboard.txt" in the data folder
# holds version 2, 23 entries and X (120) for the first binding.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(970)
smoke_expect_lines(IN_ORDER "cAppState_Game - init_StartAndLoadNowEverythingIsReady()" "Key assigned! Index=120"
    "Keyboard remapping complete.")
set(file "${DATA_DIR}/defaultKeyboard.txt")
if(NOT EXISTS "${file}")
    message(FATAL_ERROR "the wizard wrote no ${file}\n${log}")
endif()
file(READ "${file}" bytes HEX)
string(LENGTH "${bytes}" hexLength)
string(SUBSTRING "${bytes}" 0 24 head)
if(NOT hexLength EQUAL 200 OR NOT head STREQUAL "020000001700000078000000")
    message(FATAL_ERROR "unexpected binding file ${bytes}")
endif()
