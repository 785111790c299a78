# SPDX-License-Identifier: GPL-3.0-or-later
# Run after a test program is built: asks it for its test functions and data rows
# (Qt Test's -datatags) and writes one CTest entry per row, each running only that row.
#
#   cmake -D TEST=name -D EXECUTABLE=path -D OUTPUT=file [-D EMULATOR=runner] -P list_rows.cmake
#
# When cross-compiling, EMULATOR (CMake's cross-compiling emulator) runs the program, here and
# in the entries written.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" -datatags
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST} -datatags failed (${status}):\n${errors}")
endif()
string(REPLACE "\r" "" listing "${listing}")
set(runner "")
foreach(word IN LISTS EMULATOR)
    string(APPEND runner "[==[${word}]==] ")
endforeach()

set(entries "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # "Class function" or "Class function tag"; a tag may hold blanks.
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
        continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(tag "${CMAKE_MATCH_3}")
    if(tag STREQUAL "")
        set(name "${TEST}.${function}")
        set(argument "${function}")
    else()
        set(name "${TEST}.${function}(${tag})")
        set(argument "${function}:${tag}")
    endif()
    string(APPEND entries
        "add_test([==[${name}]==] ${runner}[==[${EXECUTABLE}]==] [==[${argument}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES\n"
        "    ENVIRONMENT \"\${kinetra_test_environment}\" COST \${kinetra_row_cost})\n")
endforeach()
if(entries STREQUAL "")
    message(FATAL_ERROR "${TEST} lists no test functions")
endif()
file(WRITE "${OUTPUT}" "${entries}")
