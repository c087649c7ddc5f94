# Read by cpack before it packs. A package from the plain layout would put the launcher in
# /usr/bin and the game in /usr/libexec, where Debian does not keep games: refuse it.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_QUENDRATH_DEBIAN_LAYOUT)
  message(FATAL_ERROR "the Debian package needs the Debian layout: "
                      "configure the build with -DQUENDRATH_DEBIAN_LAYOUT=ON")
endif()
