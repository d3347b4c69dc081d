# Folders depend downwards:  cmake -DSRC=<src folder> -P include-direction.cmake
# platform, state, generators and rules lie below the windows and include
# nothing above them. A window folder includes those, its own files, and of
# another window folder only the entry header that opens that folder's window.
# Start-up and the menu handlers (shell/Startup.cpp, shell/App.cpp) stand
# above every window and may include any of them.
cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_state platform state)
set(below_generators platform state generators)
set(below_rules platform state rules)
set(below_window platform state generators rules)
set(entry_headers guide/Guides.h help/HelpPages.h tutorial/Tutorial.h twoplayer/Window2.h practice/Practice.h
                  shell/InfoBox.h shell/QuitDialogs.h)
set(top shell/App.cpp shell/Startup.cpp)

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*/*.h ${SRC}/*/*.cpp)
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
  file(STRINGS ${SRC}/${source} includes REGEX "^#include \"[^\"]+/[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target ${header})
    if(NOT target IN_LIST allowed AND NOT (NOT DEFINED below_${folder} AND header IN_LIST entry_headers))
      list(APPEND faults "${source} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "includes against the direction of the folders:\n${text}")
endif()
