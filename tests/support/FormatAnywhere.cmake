# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check fails on a misformatted source of a clone that stands under a folder named
# build, and leaves that clone's own build trees out: a clone in a fixture of its own.
# Usage: cmake -DCLANG_FORMAT=PATH -DCHECK=Format.cmake -DWORK=DIR -P FormatAnywhere.cmake
cmake_minimum_required(VERSION 3.25)
set(clone ${WORK}/build/clone)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${clone}/.clang-format "BasedOnStyle: LLVM\n")
file(WRITE ${clone}/Formatted.cpp "int main() { return 0; }\n")
set(misformatted "int  main( ){return 0;}\n")
file(WRITE ${clone}/build/default/Generated.cpp ${misformatted})
file(WRITE ${clone}/out/Generated.h ${misformatted})

# Checks the clone; fails this test unless the check's status is the one expected.
function(expect what passes)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -DSOURCE=${clone}
    -DBINARY=${clone}/out -P ${CHECK} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(passes AND NOT status EQUAL 0)
    message(FATAL_ERROR "the format check failed ${what}")
  elseif(NOT passes AND status EQUAL 0)
    message(FATAL_ERROR "the format check passed ${what}")
  endif()
endfunction()

expect("with its build trees' sources misformatted and its own formatted" TRUE)
file(WRITE ${clone}/Misformatted.cpp ${misformatted})
expect("a misformatted source" FALSE)
file(REMOVE_RECURSE ${WORK})
