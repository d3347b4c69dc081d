# Every setting the monkey reads is unset for CTest's cases of the monkey,
# unless the case gives it, so that one exported in the shell for a run by
# hand changes none of them:
#   cmake -DEXECUTABLE=<tst_monkey> -DCTEST=<ctest> -DBUILD=<build tree> -DWORK=<folder> -P monkey-unset.cmake
# The settings are the names the monkey's executable holds that begin with
# TANDREL_MONKEY_ (its own) or QTEST_ (Qt Test's that it reads itself, such
# as QTEST_FUNCTION_TIMEOUT, whose limit it lifts unless set): the names it
# reads are in it as the text it asks the environment for. Each must be in
# TANDREL_MONKEY_SETTINGS (monkey-run.cmake), which the scripts' rows unset,
# and each case of the build tree that runs the monkey must set or unset it
# (ENVIRONMENT_MODIFICATION, as CTest lists the cases, monkey-cases.cmake).
# A case runs the monkey when its command names the executable's path as a
# word of any argument: alone (the command itself, or behind env or another
# program), as the value of a definition or a setting (-DMONKEY=,
# -DMONKEY:FILEPATH=, NAME=), or in a shell's command line. Only this check's
# own case names it without running it. The cases so found must be those
# that CTest lists with the label monkey, which tests/CMakeLists.txt gives
# every case that runs the monkey, and each one labelled must be found. A
# case that reaches the monkey without naming its path (a script that works
# the path out itself) is not found: labelled, it fails as unchecked;
# unlabelled, nothing here sees it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-cases.cmake)
given(EXECUTABLE CTEST BUILD WORK)

# CTest lists a case's command with the executable's whole path.
get_filename_component(EXECUTABLE "${EXECUTABLE}" ABSOLUTE)
file(STRINGS "${EXECUTABLE}" texts REGEX "(TANDREL_MONKEY|QTEST)_[A-Z]")
set(read)
foreach(text ${texts})
  string(REGEX MATCHALL "(TANDREL_MONKEY|QTEST)_[A-Z0-9_]*[A-Z0-9]" names "${text}")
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

list_cases(${BUILD} ${WORK})
monkey_cases(labelled)
# The executable's path as a word: at the start of an argument or behind a
# blank, "=" or a quote, and at its end or before a blank or a quote.
string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" path "${EXECUTABLE}")
set(names_monkey "(^|[ =\"'])${path}($|[ \"'])")
set(checked)
set(case 0)
while(case LESS cases)
  case_name(name ${case})
  case_command(command ${case})
  set(runs FALSE)
  foreach(argument IN LISTS command)
    if(argument MATCHES "${names_monkey}")
      set(runs TRUE)
      break()
    endif()
  endforeach()
  if(NOT runs OR "${CMAKE_CURRENT_LIST_FILE}" IN_LIST command)
    math(EXPR case "${case} + 1")
    continue()
  endif()
  list(APPEND checked ${case})
  # What the case does to the environment, as "<name>=<operation>:<value>".
  case_property(modified ${case} ENVIRONMENT_MODIFICATION)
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
  math(EXPR case "${case} + 1")
endwhile()
# The cases found running the monkey must be those labelled so: a check that
# missed a way of running it would pass the cases it missed. Each case of the
# list `cases` that is not in the list `others` is a fault, said with `why`.
macro(fault_unless_in cases others why)
  foreach(case ${${cases}})
    if(NOT case IN_LIST ${others})
      case_name(name ${case})
      string(APPEND faults "\n  ${name} ${why}")
    endif()
  endforeach()
endmacro()
fault_unless_in(labelled checked "runs the monkey, as its label says, but was not checked")
fault_unless_in(checked labelled "runs the monkey, but has no label monkey (tandrel_monkey_settings)")
list(LENGTH checked monkey_cases)
if(monkey_cases EQUAL 0)
  string(APPEND faults "\n  no case of ${BUILD} runs ${EXECUTABLE}")
endif()

if(faults)
  message(FATAL_ERROR "a setting the monkey reads reaches CTest's cases of it from the shell:${faults}")
endif()
list(JOIN read ", " read)
message(STATUS "${monkey_cases} cases of the monkey unset ${read}")
