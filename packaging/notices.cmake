# SPDX-License-Identifier: GPL-3.0-or-later
# kinetra_notices(OUTPUT file PLATFORM windows|web FORMAT text|html PARTS "Title=path"...): the
# command writing the licences of what a build carries besides Kinetra (packaging/notices.py):
# the toolkit's, from the Qt source it was built from (KINETRA_QT_SOURCE, which scripts/windows
# and scripts/web set), and whole Debian copyright files, each under its title.
set(KINETRA_QT_SOURCE "" CACHE PATH "The Qt source the toolkit was built from")
find_program(KINETRA_PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

function(kinetra_notices)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;PLATFORM;FORMAT" "PARTS")
    if(NOT EXISTS "${KINETRA_QT_SOURCE}/LICENSES")
        message(FATAL_ERROR "KINETRA_QT_SOURCE names no Qt source (scripts/${arg_PLATFORM} sets it)")
    endif()
    set(parts)
    foreach(part IN LISTS arg_PARTS)
        string(REGEX REPLACE "^[^=]*=" "" path "${part}")
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "No ${path}: its package's licence is missing")
        endif()
        list(APPEND parts --part ${part})
    endforeach()
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${KINETRA_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/notices.py
            --qt-source ${KINETRA_QT_SOURCE} --platform ${arg_PLATFORM} --format ${arg_FORMAT}
            --out ${arg_OUTPUT} ${parts}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/notices.py
        COMMENT "Writing the licences of the code of others that the build carries"
        VERBATIM)
endfunction()
