# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the project follows its .clang-format. The sources are found as the check
# runs, so a new one is checked without configuring again. The project's own build trees (its
# build/ folder, and the build tree given) are left out by where they stand and nothing else,
# as a clone may itself stand under a folder of any name, build included (format.anywhere).
# Usage: cmake -DCLANG_FORMAT=PATH -DSOURCE=DIR [-DBINARY=DIR] -P Format.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${SOURCE}/*.cpp ${SOURCE}/*.h)
set(trees ${SOURCE}/build ${BINARY})
set(checked)
foreach(source IN LISTS sources)
  set(built FALSE)
  foreach(tree IN LISTS trees)
    cmake_path(IS_PREFIX tree ${source} NORMALIZE inside)
    if(inside)
      set(built TRUE)
    endif()
  endforeach()
  if(NOT built)
    list(APPEND checked ${source})
  endif()
endforeach()
if(NOT checked)
  message(FATAL_ERROR "no C++ source to check in ${SOURCE}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${checked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sources not formatted as .clang-format says: clang-format -i on them mends it")
endif()
