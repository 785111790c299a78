# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh folder beside INSTALLER and strips its programs and DLLs (their
# debugging information goes into DEBUG_ZIP, each file's part linked from the stripped file), then
# writes the NSIS installer from it (with the list of its files, so that the uninstaller removes
# exactly those) and a zip of it.
#
#   cmake -D BUILD=dir -D VERSION=1.0 -D MAKENSIS=makensis -D SCRIPT=kinetra.nsi -D ICON=x.ico
#         -D LICENSE=LICENSE -D STRIP=strip -D OBJCOPY=objcopy -D HOMEPAGE=https://... -D COPYRIGHT="..."
#         -D DESCRIPTION="..." -D INSTALLER=dist/Kinetra-1.0-setup.exe
#         -D ZIP=dist/Kinetra-1.0-windows.zip -D DEBUG_ZIP=dist/Kinetra-1.0-windows-debug.zip
#         -P installer.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(dist ${INSTALLER} DIRECTORY)
set(name Kinetra-${VERSION})
set(stage ${dist}/${name})
set(debug ${dist}/${name}-debug)
file(REMOVE_RECURSE ${stage} ${debug})
file(REMOVE ${INSTALLER} ${ZIP} ${DEBUG_ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE binaries LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*.exe ${stage}/*.dll)
foreach(binary IN LISTS binaries)
    get_filename_component(folder ${debug}/${name}/${binary} DIRECTORY)
    get_filename_component(file ${binary} NAME)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${stage}/${binary} ${folder}/${file}.debug
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${STRIP} --strip-all ${stage}/${binary} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${OBJCOPY} --add-gnu-debuglink=${file}.debug ${stage}/${binary}
        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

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

# Texts with accents go through a file of their own (makensis reads its sources as UTF-8 here).
file(WRITE ${dist}/texts.nsh
    "!define HOMEPAGE \"${HOMEPAGE}\"\n"
    "!define COPYRIGHT \"${COPYRIGHT}\"\n"
    "!define DESCRIPTION \"${DESCRIPTION}\"\n")

execute_process(COMMAND ${MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8
        -DVERSION=${VERSION} -DICON=${ICON} -DLICENSE=${LICENSE} -DOUTFILE=${INSTALLER} -DTEXTS=${dist}/texts.nsh
        -DINSTALL_FILES=${dist}/install_files.nsh -DUNINSTALL_FILES=${dist}/uninstall_files.nsh
        ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${name}
    WORKING_DIRECTORY ${dist} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${DEBUG_ZIP} --format=zip ${name}
    WORKING_DIRECTORY ${debug} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${debug})
message(STATUS "Installer: ${INSTALLER}")
message(STATUS "Zip: ${ZIP}")
message(STATUS "Debugging information: ${DEBUG_ZIP}")
