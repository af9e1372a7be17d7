# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where a desktop looks for it; debian/ makes the Debian package of it.
include(GNUInstallDirs)

configure_file(resources/${DESKTOP_ID}.desktop ${DESKTOP_ID}.desktop @ONLY)
configure_file(resources/${DESKTOP_ID}.metainfo.xml ${DESKTOP_ID}.metainfo.xml @ONLY)

install(TARGETS varnok)
if(TARGET varnok-clipboard)
  # The program is told this place by vcl/CMakeLists.txt.
  install(TARGETS varnok-clipboard DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/varnok)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/varnok.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(size 16 32)
  install(FILES resources/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DESKTOP_ID}.png)
endforeach()
