# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the static site afresh into SITE and, given ZIP, zips it (cmake -P, from the `site`
# target; the test of updates writes further sites with it). INPUTS names a file that sets what
# goes in (the page's files, the icons, the licences, PROGRAM: the program's files without their
# endings); a variable given with -D wins over it.
#
# The build is named after a hash of everything it holds: the page (index.html, start.js) carries
# that name, version.txt states it for the page to compare with what the server has now, and the
# service worker names its store after it and lists every file with its own hash, so that it
# stores a whole build or none.
cmake_minimum_required(VERSION 3.25)
if(DEFINED INPUTS)
    include(${INPUTS})
endif()
# Folders given relative to where it runs (file(GLOB ... RELATIVE) needs them whole).
foreach(path IN ITEMS SITE PROGRAM ZIP)
    if(DEFINED ${path} AND NOT ${path} STREQUAL "")
        cmake_path(ABSOLUTE_PATH ${path} NORMALIZE)
    endif()
endforeach()
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
get_filename_component(program_folder ${PROGRAM} DIRECTORY)
file(COPY ${PROGRAM}.js ${PROGRAM}.wasm ${program_folder}/qtloader.js DESTINATION ${SITE})
set(templates index.html start.js service-worker.js)
set(template_files "")
foreach(file IN LISTS PAGE_FILES)
    get_filename_component(name ${file} NAME)
    if(name IN_LIST templates)
        list(APPEND template_files ${file})
    else()
        file(COPY ${file} DESTINATION ${SITE})
    endif()
endforeach()
file(COPY ${ICONS} ${LICENSE} ${NOTICES} DESTINATION ${SITE})
file(COPY ${GLOBE} DESTINATION ${SITE})
file(RENAME ${SITE}/globe_earth.svg ${SITE}/globe.svg)

# The build's name: the files copied so far and the page's templates.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digest "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND digest "${name} ${hash}\n")
endforeach()
foreach(file IN LISTS template_files)
    file(SHA256 ${file} hash)
    string(APPEND digest "${file} ${hash}\n")
endforeach()
string(SHA256 VERSION "${digest}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
file(SIZE ${SITE}/kinetra.wasm WASM_SIZE)
foreach(file IN LISTS template_files)
    get_filename_component(name ${file} NAME)
    if(NOT name STREQUAL "service-worker.js")
        configure_file(${file} ${SITE}/${name} @ONLY)
    endif()
endforeach()
file(WRITE ${SITE}/version.txt "${VERSION}\n")

# What the service worker stores: every file but itself and version.txt, the folder's address
# being index.html.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files version.txt)
list(SORT files)
set(FILES "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    file(SIZE ${SITE}/${name} size)
    string(APPEND FILES "  [\"${name}\", \"${hash}\", ${size}],\n")
    if(name STREQUAL "index.html")
        string(APPEND FILES "  [\"./\", \"${hash}\", ${size}],\n")
    endif()
endforeach()
list(FILTER template_files INCLUDE REGEX "service-worker\\.js$")
configure_file(${template_files} ${SITE}/service-worker.js @ONLY)

if(ZIP)
    get_filename_component(zip_folder ${ZIP} DIRECTORY)
    file(MAKE_DIRECTORY ${zip_folder})
    file(REMOVE ${ZIP})
    file(GLOB everything RELATIVE ${SITE} ${SITE}/*)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${everything}
        WORKING_DIRECTORY ${SITE} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Cannot write ${ZIP}")
    endif()
endif()
