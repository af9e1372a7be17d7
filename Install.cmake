# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where a desktop looks for it, and the Debian package made of it.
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
# What Debian asks of every package's documentation: the manual page, the changelog and the
# copyright file, compressed as dpkg does, without a time stamp.
foreach(doc resources/varnok.1 resources/debian/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${name}.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${doc} > ${name}.gz
    DEPENDS ${doc} VERBATIM)
endforeach()
add_custom_target(docs ALL DEPENDS varnok.1.gz changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/varnok.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz resources/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(size 16 32)
  install(FILES resources/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DESKTOP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Varnok authors <varnok@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/varnok/)
set(CPACK_PACKAGE_DESCRIPTION "\
The level editor of the game takes the weapons a player is given as one number,
in its Give Weapons field, each weapon a power of two in it. This small program
spares the map maker that arithmetic: tick the weapons in its window, or pick a
ready kit from its menu, press the code button and copy the number into the
editor. Its texts are in Russian.")
# The libraries come from what the program links; Qt's window-system plugins and the
# look-alike fonts the windows are drawn in are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Its Installed-Size from the files, wherever it is made.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/deb-installed-size.cmake)
include(CPack)
