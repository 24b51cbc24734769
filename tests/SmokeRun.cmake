# Shared steps of the smoke scripts: run the real executable headless from an empty data folder with
# an input script, and look for log lines.

# smoke_run(FRAMES [ARG...]): runs the game, with any further arguments added to its command line; fails on a
# non-zero exit (a sanitizer report at exit counts) and leaves the whole log in `log`.
function(smoke_run frames)
    file(REMOVE_RECURSE "${DATA_DIR}")
    file(MAKE_DIRECTORY "${DATA_DIR}")
    execute_process(
        COMMAND "${GAME_EXE}" --headless --frames ${frames} --data-dir "${DATA_DIR}" --input-script "${SCRIPT}" ${ARGN}
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    set(log "${out}${err}" PARENT_SCOPE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "lorwyck exited with ${rc}\n${out}${err}")
    endif()
endfunction()

# smoke_expect_lines(IN_ORDER|ANY_ORDER line...): every line must be in `log`, in the given order
# with IN_ORDER.
function(smoke_expect_lines order)
    set(previous -1)
    set(rest "${log}")
    foreach(line IN LISTS ARGN)
        string(FIND "${log}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the log lacks \"${line}\"\n${log}")
        endif()
        if(order STREQUAL "IN_ORDER")
            # The first occurrence after the previous line's: a line may also have been written earlier.
            string(FIND "${rest}" "${line}" after)
            if(after EQUAL -1)
                message(FATAL_ERROR "\"${line}\" comes too early\n${log}")
            endif()
            string(LENGTH "${line}" n)
            math(EXPR from "${after} + ${n}")
            string(SUBSTRING "${rest}" ${from} -1 rest)
        endif()
    endforeach()
endfunction()

# smoke_probe_picture(): every picture probe of PROBES (png_probe.py: a box of the picture SHOT with a colour it must
# or must not show) holds, so a run whose scene is empty fails even when its log reads well.
function(smoke_probe_picture)
    if(NOT PROBES)
        message(FATAL_ERROR "a smoke test with a screenshot names what its picture must show (PROBES)")
    endif()
    execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/png_probe.py" "${SHOT}" ${PROBES}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the picture ${SHOT} does not show what the run claims\n${out}${err}")
    endif()
    message(STATUS "${out}")
endfunction()
