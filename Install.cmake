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
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/)
# The libraries come from what the program links; Qt's window-system plugins and the
# look-alike fonts the windows are drawn in are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
