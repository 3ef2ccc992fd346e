# Puts the served page's script into the page itself, in place of the tag
# that fetches it: the page then starts with one request fewer, and its
# script runs as soon as the page is read, which asks for the WebAssembly
# (already on its way, see install_head.html) at once.
# Usage: cmake -DPAGE_DIR=<the page's folder> [-DPAGE=<its name>] -P inline_script.cmake
# (the name is mordune unless given: another page built the same way, such
# as the start-up benchmark's floor page, gives its own).
if(NOT DEFINED PAGE)
  set(PAGE mordune)
endif()
set(page ${PAGE_DIR}/${PAGE}.html)
set(script_file ${PAGE_DIR}/${PAGE}.js)
set(tag "<script async type=\"text/javascript\" src=\"${PAGE}.js\"></script>")
file(READ ${page} html)
file(READ ${script_file} script)
string(FIND "${html}" "${tag}" at)
if(at LESS 0)
  message(FATAL_ERROR "${page} has no tag that fetches ${PAGE}.js")
endif()
# A script's text ends at the first "</script", and "<!--" can make the
# browser read past it: the page's script has neither.
string(TOLOWER "${script}" lower)
foreach(marker "</script" "<!--")
  string(FIND "${lower}" "${marker}" found)
  if(NOT found LESS 0)
    message(FATAL_ERROR "${script_file} holds \"${marker}\" and cannot be put in the page")
  endif()
endforeach()
# Every function of the script runs as the lesson starts: the comment asks
# the browser to compile them all while the page is read, which it has time
# for while the WebAssembly is still on its way, rather than each at its
# first call.
string(REPLACE "${tag}" "<script>\n//# allFunctionsCalledOnLoad\n${script}</script>" html "${html}")
file(WRITE ${page} "${html}")
file(REMOVE ${script_file})
