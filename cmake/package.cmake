# The Debian package, made by CPack from what `cmake --install` puts in place
# (scripts/package makes a release build and runs it; tst_package checks it).
#
# Everything a Debian package needs beyond the installed files is written here:
# the copyright file (the licence, in Debian's machine-readable form), the
# compressed changelog, the description, and the dependencies, which
# dpkg-shlibdeps computes from the two programs. The MIME and desktop
# databases are refreshed by their own packages' triggers, so the package has
# no scripts of its own.

# The licence, as the package's copyright file; also what `cmake --install`
# installs as the licence.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ROBOMICHI_LICENSE)
string(REGEX REPLACE "\n+$" "" ROBOMICHI_LICENSE "${ROBOMICHI_LICENSE}")
string(REGEX REPLACE "\n\n" "\n.\n" ROBOMICHI_LICENSE_BODY "${ROBOMICHI_LICENSE}")
string(REGEX REPLACE "\n" "\n " ROBOMICHI_LICENSE_BODY "${ROBOMICHI_LICENSE_BODY}")
file(WRITE ${CMAKE_BINARY_DIR}/package/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: robomichi
Upstream-Contact: the ロボミチ developers <robomichi@users.noreply.github.com>

Files: *
Copyright: 2026 the ロボミチ developers
License: Expat
 ${ROBOMICHI_LICENSE_BODY}
")
install(FILES ${CMAKE_BINARY_DIR}/package/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog Debian expects of a native package.
string(TIMESTAMP ROBOMICHI_NOW "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${CMAKE_BINARY_DIR}/package/changelog
"robomichi (${PROJECT_VERSION}) stable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- the ロボミチ developers <robomichi@users.noreply.github.com>  ${ROBOMICHI_NOW}
")
# The changelog and the manual pages, compressed reproducibly as Debian wants
# them.
configure_file(${PROJECT_SOURCE_DIR}/resources/robomichi.1.in ${CMAKE_BINARY_DIR}/package/robomichi.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/robomichi-cli.1.in ${CMAKE_BINARY_DIR}/package/robomichi-cli.1 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed "")
foreach(f changelog robomichi.1 robomichi-cli.1)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/package/${f}.gz
    COMMAND ${GZIP_PROGRAM} -9nfk ${CMAKE_BINARY_DIR}/package/${f}
    DEPENDS ${CMAKE_BINARY_DIR}/package/${f}
    VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/package/${f}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/package/robomichi.1.gz ${CMAKE_BINARY_DIR}/package/robomichi-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME robomichi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the ロボミチ developers")
set(CPACK_PACKAGE_CONTACT "the ロボミチ developers <robomichi@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and optical loader for a small line-tracing robot")
set(CPACK_PACKAGE_DESCRIPTION
"ロボミチ is the desktop editor for a small line-tracing robot with two light
sensors, a touch sensor and no cable. Children and teachers build a robot
program, a menu, by dragging action icons into a main list of 24 steps and two
sub-lists of 8 steps, with the keyboard as well as with the mouse.

The menu reaches the robot through light: the robot is held against the
screen with its sensors over two marked places, and two squares blink the
menu out in 40 ms phases. Menus are saved as small .dat files, which a file
manager opens with the editor, and can be printed or exported as PDF or PNG.

The package also contains robomichi-cli, which lists, encodes, checks and
traces menu files on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every label is Japanese: without a Japanese font each would be a row of
# boxes, so one is a dependency (added to what dpkg-shlibdeps computes), not a
# recommendation, which a system installed with --no-install-recommends
# leaves out. Qt's Japanese dialog texts come with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Programs only: no shared library of the package's own to declare.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
