# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for 64-bit Windows: MinGW-w64 (mingw-w64.cmake) with the static Qt that
# scripts/qt-windows builds, and Debian's own moc, rcc and uic, which are of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

if(NOT QT_WINDOWS_PREFIX)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/qt-windows --prefix
    OUTPUT_VARIABLE QT_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
# The compiler checks read this file again, in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QT_WINDOWS_PREFIX)
if(NOT CMAKE_IN_TRY_COMPILE AND NOT EXISTS ${QT_WINDOWS_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake)
  message(FATAL_ERROR "Qt for Windows is not built at ${QT_WINDOWS_PREFIX}: run scripts/deps windows")
endif()
# A tree configured with a Qt for Windows of other options finds the one that they now build,
# not the one its cache remembers.
if(NOT CMAKE_IN_TRY_COMPILE AND DEFINED CACHE{Qt6_DIR})
  string(FIND "$CACHE{Qt6_DIR}" "${QT_WINDOWS_PREFIX}/" at)
  if(NOT at EQUAL 0)
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable IN LISTS cached)
      if(variable MATCHES "^Qt6.*_DIR$")
        unset(${variable} CACHE)
      endif()
    endforeach()
  endif()
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${QT_WINDOWS_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${QT_WINDOWS_PREFIX})
# Every program is one file that runs with nothing beside it: the compiler's own libraries
# (libgcc, libstdc++, winpthread) are linked in too. Code and data in sections of their own,
# as Qt's are, so that the link leaves out what nothing calls; shipped builds are stripped.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
# No time of the build goes into the file's header either: the same source, the same file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# A program linked with a static Qt takes the plugins that Qt's packages bring in: its Windows
# platform, without which it cannot start, and its Windows styles. Debian's qt6-base from 6.8
# on has its packages bring in none unless asked (its enable_skip_plugins.patch); they are
# asked, as upstream's default is.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
