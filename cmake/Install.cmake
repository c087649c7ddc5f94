# Installs Quendrath the way a Linux game is installed. Two layouts:
#
#   plain (default, for `cmake --install --prefix DIR`)   Debian (QUENDRATH_DEBIAN_LAYOUT=ON)
#   bin/quendrath               the launcher              games/quendrath
#   libexec/quendrath/quendrath the game itself           lib/games/quendrath/quendrath
#   share/quendrath/{img,ttf,audio,map}  the content      share/games/quendrath/...
#
# and in both, under share/: the desktop entry, the icons in the hicolor theme, the AppStream
# metadata, the manual page and, in doc/quendrath/, the copyright file.
# The game reads data/ relative to its working directory and writes data/save/, so the launcher
# gives every user a folder of their own with links to the content and a real save folder.
include(GNUInstallDirs)
# Debian wants 755 folders whatever the umask of the one who builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

option(QUENDRATH_DEBIAN_LAYOUT
  "Install where Debian puts a game (games/, lib/games/, share/games/), for the Debian package" OFF)

set(QUENDRATH_APP_ID org.quendrath.Quendrath)
if(QUENDRATH_DEBIAN_LAYOUT)
  set(launcher_dir games)
  set(program_dir lib/games/quendrath)
  set(content_dir share/games/quendrath)
else()
  set(launcher_dir ${CMAKE_INSTALL_BINDIR})
  set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/quendrath)
  set(content_dir ${CMAKE_INSTALL_DATADIR}/quendrath)
endif()

install(TARGETS quendrath RUNTIME DESTINATION ${program_dir})

# The save folder stays behind: saves live in each player's own folder.
foreach(folder img ttf audio map)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/${folder} DESTINATION ${content_dir})
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUENDRATH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# tools/gen_icons.py draws them already filed the way the theme wants: NxN/apps/<id>.png.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The metadata names the version being installed.
set(QUENDRATH_RELEASE_DATE 2026-12-18)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${QUENDRATH_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${QUENDRATH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUENDRATH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and Debian's changelog are shipped compressed, with neither name nor time stamp
# in the gzip header so that a rebuild gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(manual_gz ${PROJECT_BINARY_DIR}/packaging/quendrath.6.gz)
add_custom_command(OUTPUT ${manual_gz}
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/quendrath.6 > ${manual_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/quendrath.6 VERBATIM)
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(quendrath_docs ALL DEPENDS ${manual_gz} ${changelog_gz})
install(FILES ${manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quendrath)

# The launcher names the game and its content relative to its own folder. The paths are worked
# out while installing, not while configuring, so that `cmake --install --prefix DIR` sees DIR.
set(launcher_code "
set(launcher_template [==[${PROJECT_SOURCE_DIR}/packaging/quendrath-launcher.sh.in]==])
set(launcher_out [==[${PROJECT_BINARY_DIR}/packaging/quendrath]==])
set(launcher_dir [==[${launcher_dir}]==])
set(launcher_program [==[${program_dir}]==])
set(launcher_content [==[${content_dir}]==])
")
string(APPEND launcher_code [==[
foreach(dir launcher_dir launcher_program launcher_content)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH program_path "${launcher_dir}" "${launcher_program}/quendrath")
file(RELATIVE_PATH content_path "${launcher_dir}" "${launcher_content}")
# The paths go into single-quoted shell words.
string(REPLACE "'" "'\\''" QUENDRATH_BINARY "${program_path}")
string(REPLACE "'" "'\\''" QUENDRATH_CONTENT "${content_path}")
configure_file("${launcher_template}" "${launcher_out}" @ONLY)
]==])
install(CODE "${launcher_code}")
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/quendrath DESTINATION ${launcher_dir})

# ------------------------------------------------------------------ the Debian package
# `cpack -G DEB` in a build configured with QUENDRATH_DEBIAN_LAYOUT=ON writes
# quendrath_<version>_<arch>.deb. Depends is worked out by dpkg-shlibdeps from the libraries the
# game links, so it follows whatever SDL the build machine has.
set(CPACK_PACKAGE_NAME quendrath)
set(CPACK_PACKAGE_VENDOR "The Quendrath developers")
set(QUENDRATH_MAINTAINER "The Quendrath developers <developers@quendrath.org>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT "${QUENDRATH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUENDRATH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small 2D action role-playing game with dark elves")
# CPack puts the summary on the first line and indents the rest as dpkg wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quendrath is a small single-player action RPG drawn in pixel art. Steer a
young adventurer with the mouse over the village edge, the elf wood and the
old ruins, travel between them through glowing portals, and keep clear of the
two dark elves that guard their woods: stay in contact and both of you lose
hit points.
.
The game has a main menu with its own music, a life bar and an inventory,
and one save slot kept in each player's own folder.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quendrath.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/CPackOptions.cmake)
# Only CPACK_ variables reach packaging/CPackOptions.cmake.
set(CPACK_QUENDRATH_DEBIAN_LAYOUT ${QUENDRATH_DEBIAN_LAYOUT})
include(CPack)
