# Folders depend downwards:  cmake -DSRC=<src folder> -P include-direction.cmake
# platform, state, generators, rules and presentation lie below the windows
# and include nothing above them; state, generators and rules take from the
# platform only its widget-free headers. A window folder includes those, its
# own files, and of another window folder only the entry header that opens
# that folder's window.
# The program's main and start-up and the menu handlers (main.cpp,
# shell/Startup.cpp, shell/App.cpp) stand above every window and may include
# any of them.
#
# Every file under SRC is read, and every include that compiles counts: in
# quotes or angle brackets, with any blanks before and after the "#", and a
# name found beside the including file ("../practice/Window1.h") or in SRC,
# which is a public include folder. A name that leads to no folder of SRC (Qt,
# GMP, the standard library) is not ours to check.
cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_state platform state)
set(below_generators platform state generators)
set(below_rules platform state rules)
set(below_presentation platform state rules presentation)
set(below_window platform state generators rules presentation)
# The model folders are plain C++ on numbers and texts: of the platform they
# include only what has no widget in it.
set(widget_free state generators rules)
set(widget_free_platform platform/numbers.h platform/text.h platform/seams.h platform/keys.h)
set(entry_headers guide/Guides.h help/HelpPages.h tutorial/Tutorial.h twoplayer/Window2.h practice/Practice.h
                  shell/InfoBox.h shell/QuitDialogs.h)
set(top main.cpp shell/App.cpp shell/Startup.cpp)

# The file of SRC that `name` leads to from `source`, relative to SRC; empty
# when it is not one of ours.
function(header_of source form name out)
  set(header "")
  if(form STREQUAL "\"")
    # A quoted name is looked for beside the including file first.
    get_filename_component(here "${SRC}/${source}" DIRECTORY)
    cmake_path(SET beside NORMALIZE "${here}/${name}")
    if(EXISTS "${beside}")
      cmake_path(RELATIVE_PATH beside BASE_DIRECTORY "${SRC}" OUTPUT_VARIABLE header)
    endif()
  endif()
  if(header STREQUAL "")
    cmake_path(SET header NORMALIZE "${name}")
  endif()
  string(FIND "${header}" "/" slash)
  if(header MATCHES "^\\.\\./")
    set(header "")
  elseif(slash EQUAL -1)
    if(NOT EXISTS "${SRC}/${header}")
      set(header "")
    endif()
  else()
    string(REGEX MATCH "^[^/]+" first "${header}")
    if(NOT IS_DIRECTORY "${SRC}/${first}")
      set(header "")
    endif()
  endif()
  set(${out} "${header}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*)
list(SORT sources)
set(faults)
foreach(source ${sources})
  if(source IN_LIST top)
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" folder ${source})
  if(DEFINED below_${folder})
    set(allowed ${below_${folder}})
  else()
    set(allowed ${below_window} ${folder})
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>|\"[^\"]*\")")
      continue()
    endif()
    string(SUBSTRING "${CMAKE_MATCH_1}" 0 1 form)
    string(REGEX REPLACE "^.(.*).$" "\\1" name "${CMAKE_MATCH_1}")
    header_of(${source} "${form}" "${name}" header)
    if(header STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" target ${header})
    if(NOT target IN_LIST allowed AND NOT (NOT DEFINED below_${folder} AND header IN_LIST entry_headers))
      list(APPEND faults "${source} includes ${header}")
    elseif(folder IN_LIST widget_free AND target STREQUAL "platform" AND NOT header IN_LIST widget_free_platform)
      list(APPEND faults "${source} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  # A blank in front keeps each fault on one line of the message.
  list(JOIN faults "\n " text)
  message(FATAL_ERROR "includes against the direction of the folders:\n ${text}")
endif()
