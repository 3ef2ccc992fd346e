# Writes the AppStream metainfo OUTPUT from TEMPLATE. Screenshots in metainfo
# must be web addresses (the validator accepts nothing else), so the list of
# screenshots is kept only when SCREENSHOT_URL names the folder where the
# pictures of docs/ are published, and left out when it is empty.
#
# The component id and the desktop entry it launches are named by
# MORDUNE_DESKTOP_ID.
#
# Included by packaging/CMakeLists.txt, or run as a script:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DSCREENSHOT_URL=... -DMORDUNE_DESKTOP_ID=... -P metainfo.cmake
file(READ "${TEMPLATE}" metainfo)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TEMPLATE}")
endif()
if(NOT SCREENSHOT_URL)
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
endif()
string(REGEX REPLACE "/+$" "" MORDUNE_SCREENSHOT_URL "${SCREENSHOT_URL}")
# The template is in English, the untranslated text; its other languages,
# every language of the table (cmake/languages.cmake), are added by msgfmt
# with AppStream's ITS rules (which the appstream package installs) from
# catalogues of the English texts made from po/ (tools/catalogue.py), which
# the desktop entry takes too (packaging/CMakeLists.txt). The output is
# rewritten only when it changes, so that configuring again changes nothing.
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED MORDUNE_LANGUAGES)
  include("${source_dir}/cmake/languages.cmake")
endif()
find_program(MSGFMT msgfmt REQUIRED)
find_program(PYTHON3 python3 REQUIRED)
set(translations "${OUTPUT}.po")
execute_process(COMMAND ${PYTHON3} "${source_dir}/tools/catalogue.py" desktop "${source_dir}/po" "${translations}"
                        ${MORDUNE_SOURCE_LANGUAGE} ${MORDUNE_LANGUAGES}
                RESULT_VARIABLE failed ERROR_VARIABLE why)
if(failed)
  message(FATAL_ERROR "the catalogues of the English texts could not be written: ${why}")
endif()
file(CONFIGURE OUTPUT "${OUTPUT}.template" CONTENT "${metainfo}" @ONLY)
execute_process(COMMAND ${MSGFMT} --xml -L MetaInfo --template "${OUTPUT}.template" -d "${translations}"
                -o "${OUTPUT}.new" RESULT_VARIABLE failed ERROR_VARIABLE why)
if(failed)
  message(FATAL_ERROR "msgfmt could not translate the metainfo: ${why}")
endif()
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
