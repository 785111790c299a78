# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# The Windows toolkit's prefix comes in as KINETRA_WINDOWS_QT (scripts/windows sets it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-ranlib CACHE FILEPATH "")

# Look for libraries, headers and packages only in the target's trees; programs come
# from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triple})
if(KINETRA_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${KINETRA_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${KINETRA_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config knows only Linux libraries.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "")

