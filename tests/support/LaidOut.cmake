# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows' laid-out places and texts for the C++ tests: LaidOut.h, over a table made from
# Unit1.ui and Unit2.ui by tests/e2e/layout.py, which the shell and Python tests read too.
set(LAID_OUT_DIR ${PROJECT_BINARY_DIR}/tests/laid-out)
add_custom_command(OUTPUT ${LAID_OUT_DIR}/LaidOutTable.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LAID_OUT_DIR}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/e2e/layout.py header ${LAID_OUT_DIR}/LaidOutTable.h
  DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/layout.py ${PROJECT_SOURCE_DIR}/Unit1.ui ${PROJECT_SOURCE_DIR}/Unit2.ui
  COMMENT "Reading the windows' layout out of Unit1.ui and Unit2.ui" VERBATIM)
add_custom_target(laid_out_table DEPENDS ${LAID_OUT_DIR}/LaidOutTable.h)
add_library(laid_out INTERFACE)
target_include_directories(laid_out INTERFACE ${LAID_OUT_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
add_dependencies(laid_out laid_out_table)
