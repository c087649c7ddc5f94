# Writes site/sw.js from web/sw.js.in after each build of the page: the files it keeps, each with
# the SHA-256 of its content, and the cache's name from all of them together.
#   cmake -DSITE=... -DTEMPLATE=... -P service_worker.cmake
set(files index.html manifest.webmanifest quendrath.js quendrath.wasm quendrath.data icon.png icon-192.png icon-512.png)
set(listing "")
set(names "")
foreach(file ${files})
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "the page has no ${file} to keep")
  endif()
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND listing "\n//   ${file} ${hash}")
  list(APPEND names "'${file}'")
endforeach()
# The page's address itself ("./"), as a start from the home screen asks for it.
list(PREPEND names "'./'")
list(JOIN names ", " NAMES)
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 BUILD)
set(FILES "${listing}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
