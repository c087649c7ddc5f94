# Installs Quendrath the way a Linux game is installed:
#   bin/quendrath                         the launcher players run
#   libexec/quendrath/quendrath           the game itself
#   share/quendrath/{img,ttf,audio,map}   the read-only content
#   share/applications/quendrath.desktop  the menu entry
#   share/icons/hicolor/NxN/apps/         the icon
# The game reads data/ relative to its working directory and writes data/save/, so the launcher
# gives every user a folder of their own with links to the content and a real save folder.
include(GNUInstallDirs)

install(TARGETS quendrath RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quendrath)

# The save folder stays behind: saves live in each player's own folder.
foreach(folder img ttf audio map)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/${folder}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/quendrath)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quendrath.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The hicolor theme files an icon under its pixel size, read here from the PNG header
# (width and height are the big-endian words at bytes 16 and 20).
set(QUENDRATH_ICON ${PROJECT_SOURCE_DIR}/data/img/icon.png)
if(EXISTS ${QUENDRATH_ICON})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUENDRATH_ICON})
  file(READ ${QUENDRATH_ICON} icon_header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${icon_header}" 0 8 icon_width_hex)
  string(SUBSTRING "${icon_header}" 8 8 icon_height_hex)
  math(EXPR icon_width "0x${icon_width_hex}")
  math(EXPR icon_height "0x${icon_height_hex}")
  install(FILES ${QUENDRATH_ICON}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_width}x${icon_height}/apps
          RENAME quendrath.png)
else()
  message(STATUS "data/img/icon.png is missing: the desktop entry is installed without its icon")
endif()

# The launcher names the game and its content by absolute paths. It is filled in while
# installing, not while configuring, so that `cmake --install --prefix DIR` points it at DIR;
# DESTDIR stays out of it, as packaging wants.
set(launcher_code "
set(launcher_template [==[${PROJECT_SOURCE_DIR}/packaging/quendrath-launcher.sh.in]==])
set(launcher_out [==[${PROJECT_BINARY_DIR}/packaging/quendrath]==])
set(launcher_libexec [==[${CMAKE_INSTALL_LIBEXECDIR}]==])
set(launcher_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
")
string(APPEND launcher_code [==[
foreach(dir launcher_libexec launcher_datadir)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
# The paths go into single-quoted shell words.
string(REPLACE "'" "'\\''" QUENDRATH_BINARY "${launcher_libexec}/quendrath/quendrath")
string(REPLACE "'" "'\\''" QUENDRATH_CONTENT "${launcher_datadir}/quendrath")
configure_file("${launcher_template}" "${launcher_out}" @ONLY)
]==])
install(CODE "${launcher_code}")
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/quendrath DESTINATION ${CMAKE_INSTALL_BINDIR})
