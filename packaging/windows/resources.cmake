# quendrath.exe's resources: the icon packed from the desktop icons tools/gen_icons.py drew,
# the version information and the manifest, both from the project's version.
enable_language(RC)
find_program(QUENDRATH_PYTHON /usr/bin/python3 python3 REQUIRED)

function(quendrath_windows_resources target)
  set(out ${CMAKE_BINARY_DIR}/resources)
  set(QUENDRATH_ICO ${out}/quendrath.ico)
  set(QUENDRATH_MANIFEST ${out}/quendrath.exe.manifest)
  set(QUENDRATH_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(icons)
  foreach(size 16 32 48 64 128 256)
    list(APPEND icons ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/org.quendrath.Quendrath.png)
  endforeach()
  add_custom_command(OUTPUT ${QUENDRATH_ICO}
    COMMAND ${QUENDRATH_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${QUENDRATH_ICO} ${icons}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${icons} VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quendrath.manifest.in ${QUENDRATH_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quendrath.rc.in ${out}/quendrath.rc @ONLY)
  # windres reads the icon and the manifest while compiling the script.
  set_source_files_properties(${out}/quendrath.rc PROPERTIES OBJECT_DEPENDS "${QUENDRATH_ICO};${QUENDRATH_MANIFEST}")
  target_sources(${target} PRIVATE ${out}/quendrath.rc)
endfunction()
