# The game's content list: tools/content_list.tsv names every picture, sound
# and font the game uses (the generator tools/make_content.py draws them from
# it). Here its names become contentFiles() in a generated source, which
# game.cmake adds to the app layer as CONTENT_LIST_CPP. Editing the list re-runs
# the configure step.

set(CONTENT_LIST_TSV ${CMAKE_SOURCE_DIR}/tools/content_list.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CONTENT_LIST_TSV})

file(STRINGS ${CONTENT_LIST_TSV} content_lines ENCODING UTF-8)
set(content_names)
set(content_entries "")
foreach(line IN LISTS content_lines)
  if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z0-9_.-]+)\t")
    message(FATAL_ERROR "content_list.tsv: a line must start with a file name and a tab: ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  if(name IN_LIST content_names)
    message(FATAL_ERROR "content_list.tsv: ${name} is listed twice")
  endif()
  list(APPEND content_names ${name})
  string(APPEND content_entries "        \"${name}\",\n")
endforeach()

set(CONTENT_LIST_CPP ${CMAKE_BINARY_DIR}/generated/content_files.cpp)
file(CONFIGURE OUTPUT ${CONTENT_LIST_CPP} @ONLY CONTENT
"// Made from tools/content_list.tsv by cmake/content.cmake.
#include \"app/content_files.h\"

namespace app {

const std::vector<std::string>& contentFiles() {
    static const std::vector<std::string> files = {
@content_entries@    };
    return files;
}

}  // namespace app
")
