# Each of CTest's cases of the monkey has at least twice the longest time it
# took on the busy machine in this build, and then the stall guard's time
# (its limit and its line), so that a hang at any moment of a healthy run
# ends by the guard, before CTest's limit:
#   cmake -DCTEST=<ctest> -DBUILD=<build tree> -DWORK=<folder> -DGUARD=<seconds>
#         -DLONGEST=<case>=<seconds>[,...] -P monkey-limits.cmake
# LONGEST gives the longest each case took in this kind of build
# (tests/CMakeLists.txt): in a sanitizer build many times as long as in the
# normal build. So a sanitizer build whose limits lost the factor of
# tandrel_monkey_time_limit (TANDREL_TIME_FACTOR), and so are the normal
# build's, fails here. Every case labelled monkey (monkey-cases.cmake) must
# have a time in LONGEST, and every case there must be labelled so.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-cases.cmake)
given(CTEST BUILD WORK GUARD LONGEST)

string(REPLACE "," ";" LONGEST "${LONGEST}")
list_cases(${BUILD} ${WORK})
monkey_cases(labelled)
set(faults)
set(names)
foreach(case ${labelled})
  case_name(name ${case})
  list(APPEND names ${name})
  set(took)
  foreach(measured ${LONGEST})
    if(measured MATCHES "^${name}=([0-9]+)$")
      set(took ${CMAKE_MATCH_1})
    endif()
  endforeach()
  case_property(limit ${case} TIMEOUT)
  string(REGEX REPLACE "\\.0*$" "" limit "${limit}")
  if("${took}" STREQUAL "")
    string(APPEND faults "\n  ${name} has no time measured on the busy machine (LONGEST)")
  elseif(NOT limit MATCHES "^[0-9]+$")
    string(APPEND faults "\n  ${name} has no time limit of its own")
  else()
    math(EXPR due "2 * ${took} + ${GUARD}")
    if(limit LESS due)
      string(APPEND faults "\n  ${name} has ${limit} s, where it took ${took} s: ${due} s at least is due")
    endif()
  endif()
endforeach()
foreach(measured ${LONGEST})
  string(REGEX REPLACE "=.*" "" name "${measured}")
  if(NOT name IN_LIST names)
    string(APPEND faults "\n  ${name} has a time measured, but is no case of the monkey in ${BUILD}")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "CTest's limits of the monkey's cases are too short for the busy machine:${faults}")
endif()
list(LENGTH names count)
message(STATUS "the limits of ${count} cases of the monkey hold twice their longest time and the guard's ${GUARD} s")
