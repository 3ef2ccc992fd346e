# Writes the AppStream metainfo OUTPUT from TEMPLATE. Screenshots in metainfo
# must be web addresses (the validator accepts nothing else), so the list of
# screenshots is kept only when SCREENSHOT_URL names the folder where the
# pictures of docs/ are published, and left out when it is empty.
#
# Included by packaging/CMakeLists.txt, or run as a script:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DSCREENSHOT_URL=... -P metainfo.cmake
string(REGEX REPLACE "/+$" "" MORDUNE_SCREENSHOT_URL "${SCREENSHOT_URL}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
if(NOT SCREENSHOT_URL)
  file(READ "${OUTPUT}" metainfo)
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
  file(WRITE "${OUTPUT}" "${metainfo}")
endif()
