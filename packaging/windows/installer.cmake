# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh folder beside INSTALLER, then writes the NSIS installer from it
# (with the list of its files, so that the uninstaller removes exactly those) and a zip of it.
#
#   cmake -D BUILD=dir -D VERSION=1.0 -D MAKENSIS=makensis -D SCRIPT=kinetra.nsi -D ICON=x.ico
#         -D INSTALLER=dist/Kinetra-1.0-setup.exe -D ZIP=dist/Kinetra-1.0-windows.zip -P installer.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(dist ${INSTALLER} DIRECTORY)
set(name Kinetra-${VERSION})
set(stage ${dist}/${name})
file(REMOVE_RECURSE ${stage})
file(REMOVE ${INSTALLER} ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows "${file}")
    if(NOT folder STREQUAL current)
        set(current "${folder}")
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(REPLACE "/" "\\" windows_folder "${folder}")
            string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        endif()
        # Every folder on the way, removed deepest first.
        while(NOT folder STREQUAL "")
            if(NOT folder IN_LIST folders)
                list(APPEND folders "${folder}")
            endif()
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endif()
    string(APPEND install "File \"${stage}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windows}\"\n")
endforeach()
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${dist}/install_files.nsh "${install}")
file(WRITE ${dist}/uninstall_files.nsh "${uninstall}")

execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
        -DVERSION=${VERSION} -DICON=${ICON} -DOUTFILE=${INSTALLER}
        -DINSTALL_FILES=${dist}/install_files.nsh -DUNINSTALL_FILES=${dist}/uninstall_files.nsh
        ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${name}
    WORKING_DIRECTORY ${dist} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Installer: ${INSTALLER}")
message(STATUS "Zip: ${ZIP}")
