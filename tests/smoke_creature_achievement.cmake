# A creature added to the party unlocks the first achievement in the running game: its reward, one report in the
# local services' folder, and the autosave it asks for, copied to the local cloud with a PNG cover.
include(${CMAKE_CURRENT_LIST_DIR}/SmokeRun.cmake)
smoke_run(690)
smoke_expect_lines(IN_ORDER "Processing command: ratty" "成就已解锁! 你是我的了！"
    "Google Play - request unlock achievement id=ach_00")
# From the command on (the new game's own first save comes before it): the report's answer, the autosave and its
# cloud copy.
string(FIND "${log}" "Processing command: ratty" at)
string(SUBSTRING "${log}" ${at} -1 log)
smoke_expect_lines(ANY_ORDER "Achievement unlocked = True")
# The cloud copy follows the cover taken at the save's render. The local write is reported a fixed number of frames
# after the save, while the copy waits for the save's bytes and its encoded cover from the workers: on a busy machine
# it may come after the report, so the two are not ordered against each other.
smoke_expect_lines(IN_ORDER "TAKING SCREENSHOT" "Cloud SAVING - 44 - with screenshot = True"
    "Cloud SAVING - 55 - success")
smoke_expect_lines(ANY_ORDER "Game saved!")
file(GLOB reports "${DATA_DIR}/Achievements/*.txt")
list(LENGTH reports n)
if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one achievement report, found ${n}: ${reports}\n${log}")
endif()
file(GLOB covers "${DATA_DIR}/CloudSaves/*.png")
file(GLOB games "${DATA_DIR}/CloudSaves/*.bytes")
list(LENGTH covers nc)
list(LENGTH games ng)
if(NOT nc EQUAL 1 OR NOT ng EQUAL 1)
    message(FATAL_ERROR "expected one cloud game with its cover, found ${ng} games and ${nc} covers\n${log}")
endif()
