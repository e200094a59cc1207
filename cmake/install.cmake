# Installing like any desktop program: the executable, its desktop entry, the icons at the
# usual sizes, and the shared MIME type that lets a double-click open a .tindrel file.
# `make package` turns the same layout into a Debian package.
include(GNUInstallDirs)

install(TARGETS tindrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/linux/com.tindrel.app.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/linux/com.tindrel.app.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES resources/icons/tindrel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME com.tindrel.app.png)
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tindrel")
set(CPACK_PACKAGE_VENDOR "Tindrel")
set(CPACK_PACKAGE_CONTACT "Tindrel maintainers <maintainers@tindrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Garden shed designer with 3D preview, framing and estimate")
set(CPACK_PACKAGE_DESCRIPTION
    "Designs a garden shed from a few parameters, shows the framed building in 3D and\n"
    "prices the materials; also a command line for estimates, framing and pictures.")
set(CPACK_PACKAGE_FILE_NAME "tindrel_${PROJECT_VERSION}_amd64")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "amd64")
# The shared libraries are found by dpkg-shlibdeps; what is loaded at run time rather than
# linked (the software OpenGL driver, the fonts the window draws with) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libqt6gui6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)
