# The languages the program speaks, read from the program's own table
# (platform/languages.cpp) so that the build and the program name the same
# ones. Sets:
#   MORDUNE_LANGUAGES              every row's code, the source language first
#   MORDUNE_SOURCE_LANGUAGE        the language the texts are written in (no catalogue)
#   MORDUNE_TRANSLATED_LANGUAGES   the others, each with its catalogue po/<code>.po
#   MORDUNE_LANGUAGE_ID_<code>     the row's Windows language id, in decimal (the MSI's)
#   MORDUNE_CODE_PAGE_<code>       the row's Windows code page (the MSI's texts')
#   MORDUNE_LANGUAGE_NAME_<code>   the row's name in English (the manual page's)
#   MORDUNE_FONT_PACKAGES          the Debian packages of every row's faces, once each
# A catalogue without a row, or a row without a catalogue, stops the
# configuration: the two are kept together. Included by the top-level
# CMakeLists.txt, or by a script (packaging/metainfo.cmake run with -P).
set(language_table ${CMAKE_CURRENT_LIST_DIR}/../platform/languages.cpp)
get_filename_component(language_table ${language_table} ABSOLUTE)
get_filename_component(catalogue_dir ${CMAKE_CURRENT_LIST_DIR}/../po ABSOLUTE)
file(READ ${language_table} table)

# Each row's fields as the table writes them: `.code = "en",` and so on.
string(REGEX MATCHALL "\n *\\.code = \"[^\"]*\"" codes "${table}")
string(REGEX MATCHALL "\n *\\.englishName = \"[^\"]*\"" english_names "${table}")
string(REGEX MATCHALL "\n *\\.windowsLanguageId = 0x[0-9A-Fa-f]+" language_ids "${table}")
string(REGEX MATCHALL "\n *\\.windowsCodePage = [0-9]+" code_pages "${table}")
string(REGEX MATCHALL "\n *\\.debianFontPackages = \"[^\"]*\"" font_packages "${table}")
list(LENGTH codes row_count)
list(LENGTH language_ids id_count)
list(LENGTH font_packages package_count)
list(LENGTH english_names name_count)
list(LENGTH code_pages code_page_count)
if(row_count EQUAL 0 OR NOT row_count EQUAL id_count OR NOT row_count EQUAL package_count
   OR NOT row_count EQUAL name_count OR NOT row_count EQUAL code_page_count)
  message(FATAL_ERROR
          "${language_table}: every row needs its .code, .englishName, .windowsLanguageId, .windowsCodePage"
          " and .debianFontPackages")
endif()

set(MORDUNE_LANGUAGES "")
set(MORDUNE_FONT_PACKAGES "")
math(EXPR last_row "${row_count} - 1")
foreach(row RANGE ${last_row})
  list(GET codes ${row} code)
  string(REGEX REPLACE ".*\"(.*)\"" "\\1" code "${code}")
  list(GET language_ids ${row} language_id)
  string(REGEX REPLACE ".*= " "" language_id "${language_id}")
  math(EXPR MORDUNE_LANGUAGE_ID_${code} "${language_id}")
  list(GET code_pages ${row} code_page)
  string(REGEX REPLACE ".*= " "" MORDUNE_CODE_PAGE_${code} "${code_page}")
  list(GET english_names ${row} name)
  string(REGEX REPLACE ".*\"(.*)\"" "\\1" MORDUNE_LANGUAGE_NAME_${code} "${name}")
  list(GET font_packages ${row} packages)
  string(REGEX REPLACE ".*\"(.*)\"" "\\1" packages "${packages}")
  string(REPLACE " " ";" packages "${packages}")
  list(APPEND MORDUNE_LANGUAGES ${code})
  list(APPEND MORDUNE_FONT_PACKAGES ${packages})
endforeach()
list(REMOVE_DUPLICATES MORDUNE_FONT_PACKAGES)
list(GET MORDUNE_LANGUAGES 0 MORDUNE_SOURCE_LANGUAGE)
set(MORDUNE_TRANSLATED_LANGUAGES ${MORDUNE_LANGUAGES})
list(REMOVE_AT MORDUNE_TRANSLATED_LANGUAGES 0)

# What is made from them at configure time (the installers' titles, the
# desktop entry's and the metainfo's translations) is made again when the
# table or a catalogue changes, or a catalogue is added.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB catalogues RELATIVE ${catalogue_dir} ${catalogue_dir}/*.po)
else()
  file(GLOB catalogues CONFIGURE_DEPENDS RELATIVE ${catalogue_dir} ${catalogue_dir}/*.po)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${language_table})
  foreach(catalogue ${catalogues})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue_dir}/${catalogue})
  endforeach()
endif()
foreach(catalogue ${catalogues})
  string(REGEX REPLACE "\\.po$" "" code "${catalogue}")
  list(FIND MORDUNE_TRANSLATED_LANGUAGES ${code} row)
  if(row EQUAL -1)
    message(FATAL_ERROR "po/${catalogue} has no row in ${language_table}"
                        " (or is the source language's, which has no catalogue)")
  endif()
endforeach()
foreach(code ${MORDUNE_TRANSLATED_LANGUAGES})
  if(NOT EXISTS ${catalogue_dir}/${code}.po)
    message(FATAL_ERROR "the language ${code} of ${language_table} has no catalogue po/${code}.po")
  endif()
endforeach()
