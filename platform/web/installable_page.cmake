# Makes the served page installable and playable offline: copies the web app
# manifest and its icons beside the page, and writes the service worker that
# keeps the page's files, with a version that is a hash of those files, so
# that every change to the page brings a new worker.
# Usage: cmake -DSOURCE_DIR=<project> -DPAGE_DIR=<the page's folder> -P installable_page.cmake
set(web ${SOURCE_DIR}/platform/web)
configure_file(${web}/mordune.webmanifest ${PAGE_DIR}/mordune.webmanifest COPYONLY)
foreach(size 192 512)
  configure_file(${SOURCE_DIR}/packaging/icons/mordune-${size}.png ${PAGE_DIR}/icons/mordune-${size}.png COPYONLY)
endforeach()

set(files mordune.html mordune.wasm mordune.webmanifest icons/mordune-192.png icons/mordune-512.png)
set(hashes "")
set(PAGE_FILES "")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
  if(PAGE_FILES)
    string(APPEND PAGE_FILES ", ")
  endif()
  string(APPEND PAGE_FILES "'${file}'")
endforeach()
string(SHA256 PAGE_VERSION "${hashes}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
configure_file(${web}/service_worker.js.in ${PAGE_DIR}/service-worker.js @ONLY)
