# The program's answers to its command line, one row a case:
#   arguments | exit status | a regular expression for stdout | one for stderr
# The status "runs" means the program opened its windows (headless here) and
# was still running when stopped.
# Run as: cmake -DPROGRAM=<wortlinde> -DVERSION=<x.y> -P command_line.cmake
cmake_minimum_required(VERSION 3.21)
set(cases
    "--version|0|^wortlinde ${VERSION}\n$|^$"
    "-v|0|^wortlinde ${VERSION}\n$|^$"
    "--help|0|Usage: .*wortlinde.*--help.*--version.*--fullscreen|^$"
    "--no-such-option|2|^$|Unknown option 'no-such-option'.*Usage: .*--fullscreen"
    "--fullscreen=yes|2|^$|Usage: "
    "-x|2|^$|Unknown option 'x'.*Usage: "
    "--fullscreen|runs|^$|")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected_status)
    list(GET fields 2 expected_out)
    list(GET fields 3 expected_err)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    if(expected_status STREQUAL "runs")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} ${arguments}
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 3)
        if(status MATCHES "timeout")
            set(status runs)
        endif()
    else()
        # No screen is needed: the program answers before it opens a window.
        execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
                                ${PROGRAM} ${arguments}
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    endif()
    set(why "")
    if(NOT status STREQUAL expected_status)
        string(APPEND why " status ${status}, expected ${expected_status};")
    endif()
    if(NOT out MATCHES "${expected_out}")
        string(APPEND why " stdout does not match '${expected_out}';")
    endif()
    if(NOT err MATCHES "${expected_err}")
        string(APPEND why " stderr does not match '${expected_err}';")
    endif()
    if(why)
        message(SEND_ERROR "wortlinde ${arguments}:${why}\n--- stdout:\n${out}--- stderr:\n${err}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} command line case(s) failed")
endif()
