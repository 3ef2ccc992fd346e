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
# Rewritten only when it changes, so that configuring again changes nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${metainfo}" @ONLY)
