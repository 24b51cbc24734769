# The pack writer's output in the build: the tables' load lines, written before the pack exists, stay in the log
# file, and the output holds only the writer's summary; a writer that cannot write still says so in the output.
set(root ${WORK_DIR}/respack-output)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root})

function(run_respack out log want_rc)
    execute_process(COMMAND ${RESPACK} --out ${out} --font ${FONT} --log ${log} RESULT_VARIABLE rc
        OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
    set(text "${stdout}${stderr}")
    if(NOT rc EQUAL want_rc)
        message(FATAL_ERROR "the pack writer returned ${rc}, want ${want_rc}:\n${text}")
    endif()
    set(text "${text}" PARENT_SCOPE)
endfunction()

# A pack written from nothing, as a fresh build does.
run_respack(${root}/pack ${root}/respack.log 0)
# A semicolon would split a CMake list: the lines are read with it as a comma.
string(REPLACE ";" "," lines "${text}")
string(REGEX REPLACE "\n$" "" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^resource pack: ")
        message(FATAL_ERROR "a line that is not the writer's summary reached the output: \"${line}\"\n${text}")
    endif()
    if(line MATCHES "[Ee]rror|[Ww]arning|[Ff]ail|[Cc]annot|[Cc]ould not|null|[Mm]issing")
        message(FATAL_ERROR "the summary reads as a failure: \"${line}\"")
    endif()
endforeach()
if(NOT text MATCHES "resource pack: [0-9]+ files in ${root}/pack; the tables' ([0-9]+) load lines are in ${root}/respack.log")
    message(FATAL_ERROR "the output lacks the summary naming the log file:\n${text}")
endif()
set(kept ${CMAKE_MATCH_1})
file(STRINGS ${root}/respack.log log)
list(LENGTH log logged)
if(logged LESS kept)
    message(FATAL_ERROR "the summary counts ${kept} load lines, the log file has ${logged}")
endif()

# The pack folder under a plain file: nothing can be written, and the output says so, with the file layer's reason.
file(WRITE ${root}/blocked "a file, not a folder\n")
run_respack(${root}/blocked/pack ${root}/respack-blocked.log 1)
if(NOT text MATCHES "error: respack: cannot write" OR NOT text MATCHES "error: Files: cannot"
        OR NOT text MATCHES "resource pack: not complete")
    message(FATAL_ERROR "a pack that cannot be written does not say so in the output:\n${text}")
endif()
file(REMOVE_RECURSE ${root})
