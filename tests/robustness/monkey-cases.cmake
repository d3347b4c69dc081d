# The build tree's cases as CTest lists them, for the checks of CTest's cases
# of the monkey (monkey-unset.cmake, monkey-limits.cmake,
# monkey-growth-catches.cmake), which include this file.
#
# list_cases(<build tree> <folder>) has CTest (CTEST) list the tree's cases
# from the folder, whose own test file holds the tree as its one folder:
# listing them from the tree itself would write over the log of the run the
# check is part of (Testing/Temporary/LastTest.log). It leaves the listing
# (json-v1) in `listing` and the number of cases in `cases`, which are
# counted from 0 in the functions below.
function(list_cases build work)
  file(WRITE ${work}/CTestTestfile.cmake "subdirs(\"${build}\")\n")
  execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the cases of ${build}")
  endif()
  string(JSON cases LENGTH "${listing}" tests)
  set(listing "${listing}" PARENT_SCOPE)
  set(cases ${cases} PARENT_SCOPE)
endfunction()

# json_list(<variable> <member>...): the array at that member of `listing`,
# as a list; empty where there is none.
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

# case_name(<variable> <case>), case_command(<variable> <case>): its name, and
# its command as a list.
function(case_name variable case)
  string(JSON name GET "${listing}" tests ${case} name)
  set(${variable} "${name}" PARENT_SCOPE)
endfunction()
function(case_command variable case)
  json_list(command tests ${case} command)
  set(${variable} "${command}" PARENT_SCOPE)
endfunction()

# case_property(<variable> <case> <property>): the property's value, an
# array as a list; empty where the case has no such property.
function(case_property variable case property)
  set(value)
  string(JSON properties ERROR_VARIABLE none LENGTH "${listing}" tests ${case} properties)
  if(none)
    set(properties 0)
  endif()
  set(p 0)
  while(p LESS properties)
    string(JSON name GET "${listing}" tests ${case} properties ${p} name)
    if(name STREQUAL property)
      string(JSON type TYPE "${listing}" tests ${case} properties ${p} value)
      if(type STREQUAL "ARRAY")
        json_list(value tests ${case} properties ${p} value)
      else()
        string(JSON value GET "${listing}" tests ${case} properties ${p} value)
      endif()
    endif()
    math(EXPR p "${p} + 1")
  endwhile()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# monkey_cases(<variable>): the cases labelled `monkey`, which
# tests/CMakeLists.txt gives every case that runs the monkey
# (tandrel_monkey_settings).
function(monkey_cases variable)
  set(found)
  set(case 0)
  while(case LESS cases)
    case_property(labels ${case} LABELS)
    if("monkey" IN_LIST labels)
      list(APPEND found ${case})
    endif()
    math(EXPR case "${case} + 1")
  endwhile()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()
