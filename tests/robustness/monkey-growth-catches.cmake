# The growth script (monkey-growth.cmake) fails a row that does not end as
# the memory check ends it, each time saying why:
#   cmake -DCTEST=<ctest> -DBUILD=<build tree> -DWORK=<scratch folder> -P monkey-growth-catches.cmake
# Each growth case of the build tree runs its own command, as CTest lists it,
# span included, with a fake monkey in place of tst_monkey: a shell script
# that prints what a row of the monkey prints when the memory check fails it
# (run with the settings the script gives it, and the function as its
# argument), and then ends as the table below says. The growth script must
# pass the fake that grows within the case's span and ends as the memory
# check ends a row, and fail every other one with its reason: a sanitizer's
# exit code after the check's line, the failure at another event than the
# row's last, growth outside the span (9,800 kB, about what the bytes of
# tst_monkey_sees_window_growth put in at every key grow its row by, which
# no span of a case holds), a crash after the row; and refuse to judge
# without the span, or with one whose least is above its most, before the
# fake runs. Each fake ends in milliseconds.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../judged.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-cases.cmake)
given(CTEST BUILD WORK)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
list_cases(${BUILD} ${WORK})

# The fake: @EVENT@ is the event of the check's failure, in the shell's
# arithmetic, @GROWN@ the kilobytes grown, @END@ how it ends.
set(fake_script [=[#!/bin/sh
: > "${0%/*}/ran"
row="MonkeyTest::$1(seed $TANDREL_MONKEY_SEED)"
alone="QT_QPA_PLATFORM=$QT_QPA_PLATFORM LC_ALL=$LC_ALL LANG=$LANG TANDREL_MONKEY_GROWTH=$TANDREL_MONKEY_GROWTH TANDREL_MONKEY_SEED=$TANDREL_MONKEY_SEED TANDREL_MONKEY_EVENTS=$TANDREL_MONKEY_EVENTS $0 $1"
echo "********* Start testing of MonkeyTest *********"
echo "PASS   : MonkeyTest::initTestCase()"
echo "QINFO  : $row alone: $alone"
echo "FAIL!  : $row seed $TANDREL_MONKEY_SEED, event $((@EVENT@)): memory grew by @GROWN@ kB from event 732 to event $TANDREL_MONKEY_EVENTS, more than 512 kB; alone: $alone"
echo "   Loc: [tst_monkey.cpp(963)]"
echo "PASS   : MonkeyTest::cleanupTestCase()"
echo "Totals: 2 passed, 1 failed, 0 skipped, 0 blacklisted, 2974ms"
echo "********* Finished testing of MonkeyTest *********"
@END@
]=])

# ending(<name> <event> <kB grown> <how it ends> <due> [<argument>...]):
# runs the case's command (`command`, `name`) with the fake so made, less
# each argument named alone (-DLEAST) and with each one given a value
# (-DLEAST=<kB>) in place of the case's; `due` is PASS, a pattern that the
# growth script's failure must show, or REFUSED <pattern>: such a failure
# before the fake runs.
function(ending fake EVENT GROWN END due)
  set(folder ${WORK}/${name}/${fake})
  string(CONFIGURE "${fake_script}" script @ONLY)
  file(WRITE ${folder}/tst_monkey "${script}")
  file(CHMOD ${folder}/tst_monkey PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(REMOVE ${folder}/ran)
  set(run)
  foreach(argument ${command})
    if(argument MATCHES "^-DMONKEY=")
      set(argument -DMONKEY=${folder}/tst_monkey)
    endif()
    string(REGEX REPLACE "=.*" "" option "${argument}")
    foreach(replacement ${ARGN})
      string(FIND "${replacement}" "${option}=" at)
      if(at EQUAL 0)
        set(argument "${replacement}")
      endif()
    endforeach()
    if(NOT option IN_LIST ARGN)
      list(APPEND run "${argument}")
    endif()
  endforeach()
  execute_process(COMMAND ${run} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(due MATCHES "^REFUSED (.*)")
    set(due "${CMAKE_MATCH_1}")
    if(EXISTS ${folder}/ran)
      set(faults "${faults}\n  ${name}, ${fake}: the growth script ran the fake before it refused the row" PARENT_SCOPE)
      return()
    endif()
  endif()
  misjudged(why "the growth script" "${due}" "${result}" "${output}")
  if(why)
    set(faults "${faults}\n  ${name}, ${fake}: ${why}" PARENT_SCOPE)
  endif()
endfunction()

set(faults)
set(checked 0)
set(case 0)
while(case LESS cases)
  case_command(command ${case})
  if(command MATCHES "/monkey-growth\\.cmake$")
    case_name(name ${case})
    math(EXPR checked "${checked} + 1")
    string(REGEX MATCH "-DLEAST=([0-9]+)" least "${command}")
    set(least ${CMAKE_MATCH_1})
    string(REGEX MATCH "-DMOST=([0-9]+)" most "${command}")
    set(most ${CMAKE_MATCH_1})
    if("${least}" STREQUAL "" OR "${most}" STREQUAL "")
      string(APPEND faults "\n  ${name} gives no span (-DLEAST, -DMOST): ${command}")
    else()
      math(EXPR within "(${least} + ${most}) / 2")
      set(last "TANDREL_MONKEY_EVENTS - 1")
      set(grew "the row grew by 9800 kB, where ${least} to ${most} kB is due")
      #      fake          its failure at         grown by    then             the growth script's verdict
      ending(as_due        "${last}"              ${within}   "exit 1"         PASS)
      ending(sanitizer     "${last}"              ${within}   "exit 23"        "exit 23 where 1 was due, its output as due")
      ending(earlier       "TANDREL_MONKEY_EVENTS / 2" ${within} "exit 1"      "exit 1 as due, but its output does not match")
      ending(outside_span  "${last}"              9800        "exit 1"         "${grew}")
      ending(crash         "${last}"              ${within}   "kill -SEGV $$"  ": crashed, ended by SIGSEGV \\(Segmentation fault\\)")
      ending(no_least      "${last}"              9800        "exit 1"         "REFUSED -DLEAST=\\.\\.\\. +is missing" -DLEAST)
      ending(no_most       "${last}"              9800        "exit 1"         "REFUSED -DMOST=\\.\\.\\. +is missing" -DMOST)
      ending(upside_down   "${last}"              ${within}   "exit 1"         "REFUSED -DLEAST=${most} is above -DMOST=${least}: no growth lies in that span"
             -DLEAST=${most} -DMOST=${least})
    endif()
  endif()
  math(EXPR case "${case} + 1")
endwhile()
if(checked EQUAL 0)
  string(APPEND faults "\n  no case of ${BUILD} runs monkey-growth.cmake")
endif()

if(faults)
  message(FATAL_ERROR "the growth script did not judge the fake monkeys' rows as it should:${faults}")
endif()
message(STATUS "the growth script judged the fake monkeys of ${checked} cases as it should")
