# The warning gate of ./test: what the compiler printed for each object of a
# build that compiles through scripts/keep-diagnostics.
#   cmake -DBUILD=<build folder> [-DFORGET=ON] -P diagnostics.cmake
# Each compile of BUILD/compile_commands.json whose object exists is judged by
# what its compile kept in <object>.diagnostics, written after the object. An
# object without it, or compiled again since it was written, was compiled some
# other way, and nothing can be said of its warnings.
# FORGET=ON, before a build: removes such objects, so that the build compiles
# them again through the launcher.
# Otherwise: fails when what an object's compile printed holds a warning
# (printing it), when an object cannot be judged, or when no object was.
cmake_minimum_required(VERSION 3.25)

file(READ "${BUILD}/compile_commands.json" json)
# Each entry is an object without nested braces; parsing them one by one is
# far quicker than asking the whole file for each.
string(REGEX MATCHALL "{[^{}]*}" entries "${json}")
set(judged 0)
set(warned 0)
set(unjudged)
set(forgotten 0)
foreach(entry IN LISTS entries)
  string(JSON directory GET "${entry}" directory)
  string(JSON command GET "${entry}" command)
  string(JSON source GET "${entry}" file)
  if(NOT command MATCHES " -o ([^ ]+)")
    message(FATAL_ERROR "the compile of ${source} names no object")
  endif()
  cmake_path(ABSOLUTE_PATH CMAKE_MATCH_1 BASE_DIRECTORY "${directory}" NORMALIZE OUTPUT_VARIABLE object)
  if(NOT EXISTS "${object}")
    continue()
  endif()
  set(kept "${object}.diagnostics")
  if(NOT EXISTS "${kept}" OR ("${object}" IS_NEWER_THAN "${kept}" AND NOT "${kept}" IS_NEWER_THAN "${object}"))
    if(FORGET)
      file(REMOVE "${object}")
      math(EXPR forgotten "${forgotten} + 1")
    else()
      cmake_path(RELATIVE_PATH object BASE_DIRECTORY "${BUILD}")
      list(APPEND unjudged "${object}")
    endif()
    continue()
  elseif(FORGET)
    continue()
  endif()
  math(EXPR judged "${judged} + 1")
  file(READ "${kept}" printed)
  if(printed MATCHES ": warning: ")
    math(EXPR warned "${warned} + 1")
    message(NOTICE "${printed}")
  endif()
endforeach()

if(FORGET)
  if(forgotten GREATER 0)
    message(NOTICE "Objects of ${BUILD} compiled without keeping what the compiler printed, and so compiled "
                   "again: ${forgotten}")
  endif()
  return()
endif()
set(faults)
if(warned GREATER 0)
  list(APPEND faults "the compiler warned as above for ${warned} of the ${judged} objects judged")
endif()
list(LENGTH unjudged unjudged_count)
if(unjudged_count GREATER 0)
  list(JOIN unjudged "\n  " unjudged)
  list(APPEND faults "objects compiled without keeping what the compiler printed (not through\
 scripts/keep-diagnostics), whose warnings cannot be judged (${unjudged_count}):\n  ${unjudged}")
endif()
if(judged EQUAL 0 AND unjudged_count EQUAL 0)
  list(APPEND faults "no object is built, so no warning was judged")
endif()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "The warning gate of ${BUILD} fails:\n${faults}")
endif()
message(STATUS "The compiler warned for none of the ${judged} objects of ${BUILD}")
