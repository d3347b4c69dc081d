# Every setting the monkey reads is unset for CTest's cases of the monkey,
# unless the case gives it, so that one exported in the shell for a run by
# hand changes none of them:
#   cmake -DEXECUTABLE=<tst_monkey> -DCTEST=<ctest> -DBUILD=<build tree> -DWORK=<folder> -P monkey-unset.cmake
# The settings are the TANDREL_MONKEY_* names the monkey's executable holds:
# the names it reads are in it as the text it asks the environment for. Each
# must be in TANDREL_MONKEY_SETTINGS (monkey-run.cmake), which the scripts'
# rows unset, and each case of the build tree that runs the monkey, as its
# command or as a script's MONKEY, must set or unset it
# (ENVIRONMENT_MODIFICATION, as CTest lists the cases).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)
foreach(given EXECUTABLE CTEST BUILD WORK)
  if(NOT ${given})
    message(FATAL_ERROR "-D${given}=... is missing (the usage is at the top of ${CMAKE_CURRENT_LIST_FILE})")
  endif()
endforeach()

file(STRINGS "${EXECUTABLE}" texts REGEX "TANDREL_MONKEY_[A-Z]")
set(read)
foreach(text ${texts})
  string(REGEX MATCHALL "TANDREL_MONKEY_[A-Z0-9_]*[A-Z0-9]" names "${text}")
  list(APPEND read ${names})
endforeach()
list(REMOVE_DUPLICATES read)
list(SORT read)
if(NOT read)
  message(FATAL_ERROR "${EXECUTABLE} holds no TANDREL_MONKEY_* name: not the monkey?")
endif()

set(faults)
foreach(name ${read})
  if(NOT name IN_LIST TANDREL_MONKEY_SETTINGS)
    string(APPEND faults "\n  ${name} is missing from TANDREL_MONKEY_SETTINGS (monkey-run.cmake)")
  endif()
endforeach()

# CTest lists the build tree's cases from WORK, whose own test file holds the
# tree as its one folder: listing them from the tree itself would write over
# the log of the run this check is part of (Testing/Temporary/LastTest.log).
file(WRITE ${WORK}/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the cases of ${BUILD}")
endif()
# json_list(<variable> <member>...): the array at that member of `listing`,
# as a list.
function(json_list variable)
  set(items)
  string(JSON length ERROR_VARIABLE missing LENGTH "${listing}" ${ARGN})
  if(NOT missing AND length GREATER 0)
    math(EXPR length "${length} - 1")
    foreach(i RANGE ${length})
      string(JSON item GET "${listing}" ${ARGN} ${i})
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${variable} "${items}" PARENT_SCOPE)
endfunction()

string(JSON count LENGTH "${listing}" tests)
math(EXPR count "${count} - 1")
set(monkey_cases 0)
foreach(i RANGE ${count})
  string(JSON name GET "${listing}" tests ${i} name)
  json_list(command tests ${i} command)
  if(NOT command)
    continue()
  endif()
  list(GET command 0 first)
  if(NOT first STREQUAL EXECUTABLE AND NOT "-DMONKEY=${EXECUTABLE}" IN_LIST command)
    continue()
  endif()
  math(EXPR monkey_cases "${monkey_cases} + 1")
  # What the case does to the environment, as "<name>=<operation>:<value>".
  set(modified)
  string(JSON properties ERROR_VARIABLE none LENGTH "${listing}" tests ${i} properties)
  if(none)
    set(properties 0)
  endif()
  set(p 0)
  while(p LESS properties)
    string(JSON property GET "${listing}" tests ${i} properties ${p} name)
    if(property STREQUAL "ENVIRONMENT_MODIFICATION")
      json_list(modified tests ${i} properties ${p} value)
    endif()
    math(EXPR p "${p} + 1")
  endwhile()
  foreach(name_read ${read})
    # The last operation on the name counts, as CTest applies them in order.
    set(settled FALSE)
    foreach(value ${modified})
      if(value MATCHES "^${name_read}=")
        set(settled FALSE)
        if(value MATCHES "^${name_read}=(unset|set):")
          set(settled TRUE)
        endif()
      endif()
    endforeach()
    if(NOT settled)
      string(APPEND faults "\n  ${name_read} is left as the shell has it for ${name}")
    endif()
  endforeach()
endforeach()
if(monkey_cases EQUAL 0)
  string(APPEND faults "\n  no case of ${BUILD} runs ${EXECUTABLE}")
endif()

if(faults)
  message(FATAL_ERROR "a setting the monkey reads reaches CTest's cases of it from the shell:${faults}")
endif()
list(JOIN read ", " read)
message(STATUS "${monkey_cases} cases of the monkey unset ${read}")
