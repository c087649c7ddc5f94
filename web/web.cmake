# The web page's side of the build, configured by tools/web.sh through emcmake: SDL2 and its
# companions as tools/web.sh built them from Debian's sources, under the names find_package
# gives them on the desktop, and the page itself in site/.
set(QUENDRATH_WEB_LIBS "" CACHE PATH "The folder tools/web.sh built SDL2 and its companions into")
if(NOT EXISTS "${QUENDRATH_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 built for the web in '${QUENDRATH_WEB_LIBS}': build the page with tools/web.sh")
endif()

# Linked by path: emscripten takes -lSDL2_mixer and the like for its own ports, which download.
function(quendrath_web_library target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${QUENDRATH_WEB_LIBS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${QUENDRATH_WEB_LIBS}/include/SDL2
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
quendrath_web_library(SDL2::SDL2 libSDL2.a)
quendrath_web_library(quendrath_web_freetype libfreetype.a)
quendrath_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
quendrath_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a quendrath_web_freetype SDL2::SDL2)
quendrath_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)

# The page: site/index.html beside quendrath.js, .wasm and .data (what the game reads of data/).
function(quendrath_web_page target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  set(content)
  foreach(part img audio ttf map LICENSE)
    list(APPEND content "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/${part}@/data/${part}")
  endforeach()
  target_link_options(${target} PRIVATE ${content}
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/sound.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/replay.js"
    -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_quendrathToggleFullScreen,_quendrathFramesRun,_quendrathKeyTaken,_quendrathKeepProgress,_quendrathLeftFullScreen,_quendrathOfferImport,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    # SDL's audio calls two functions of emscripten's from its own JavaScript, which names no
    # dependencies; read from a file, as a "$" on the command line is the shell's.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_audio_functions.json")
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/img/* ${CMAKE_SOURCE_DIR}/data/audio/*
    ${CMAKE_SOURCE_DIR}/data/ttf/* ${CMAKE_SOURCE_DIR}/data/map/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/sound.js
    ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/replay.js ${CMAKE_SOURCE_DIR}/web/sdl_audio_functions.json
    ${content_files})
  configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html COPYONLY)
  configure_file(${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${site}/manifest.webmanifest COPYONLY)
  set(icons ${CMAKE_SOURCE_DIR}/data/icons/hicolor)
  configure_file(${icons}/32x32/apps/org.quendrath.Quendrath.png ${site}/icon.png COPYONLY)
  configure_file(${icons}/192x192/apps/org.quendrath.Quendrath.png ${site}/icon-192.png COPYONLY)
  configure_file(${icons}/512x512/apps/org.quendrath.Quendrath.png ${site}/icon-512.png COPYONLY)
  # The service worker names its cache after the content of every file above, so it is written
  # again whenever one of them changes.
  add_custom_command(OUTPUT ${site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js.in
      -P ${CMAKE_SOURCE_DIR}/web/service_worker.cmake
    DEPENDS $<TARGET_FILE:${target}> ${CMAKE_SOURCE_DIR}/web/sw.js.in ${CMAKE_SOURCE_DIR}/web/service_worker.cmake
      ${site}/index.html ${site}/manifest.webmanifest ${site}/icon.png ${site}/icon-192.png ${site}/icon-512.png
    COMMENT "The page's service worker")
  add_custom_target(${target}_service_worker ALL DEPENDS ${site}/sw.js)
  add_dependencies(${target}_service_worker ${target})
endfunction()
