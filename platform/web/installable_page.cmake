# Makes the served page installable and playable offline: writes the web app
# manifest in every language of the table beside the page
# (mordune.<code>.webmanifest, which the page links for the language it
# plays in), copies its icons, and writes the service worker that keeps the
# page's files, with a version that is a hash of those files, so that every
# change to the page brings a new worker.
# Usage: cmake -DSOURCE_DIR=<project> -DPAGE_DIR=<the page's folder> -P installable_page.cmake
set(web ${SOURCE_DIR}/platform/web)
include(${SOURCE_DIR}/cmake/languages.cmake)
find_program(PYTHON3 python3 REQUIRED)
set(manifests "")
foreach(code ${MORDUNE_LANGUAGES})
  set(catalogue "")
  if(NOT code STREQUAL MORDUNE_SOURCE_LANGUAGE)
    set(catalogue ${SOURCE_DIR}/po/${code}.po)
  endif()
  execute_process(COMMAND ${PYTHON3} ${SOURCE_DIR}/tools/catalogue.py manifest ${web}/mordune.webmanifest
                          ${PAGE_DIR}/mordune.${code}.webmanifest.new ${code} ${catalogue}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${PAGE_DIR}/mordune.${code}.webmanifest.new ${PAGE_DIR}/mordune.${code}.webmanifest
       ONLY_IF_DIFFERENT)
  file(REMOVE ${PAGE_DIR}/mordune.${code}.webmanifest.new)
  list(APPEND manifests mordune.${code}.webmanifest)
endforeach()
foreach(size 192 512)
  configure_file(${SOURCE_DIR}/packaging/icons/mordune-${size}.png ${PAGE_DIR}/icons/mordune-${size}.png COPYONLY)
endforeach()

set(files mordune.html mordune.wasm ${manifests} icons/mordune-192.png icons/mordune-512.png)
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
