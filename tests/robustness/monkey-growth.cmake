# The monkey's memory check fails a row on growth put in on purpose where a
# leak in the program would keep it (TANDREL_MONKEY_GROWTH), and on that
# growth alone:
#   cmake -DMONKEY=<tst_monkey> -DFUNCTION=run|session -DGROWTH=<kept> -DEVENTS=<n>
#         -DLEAST=<kB> -DMOST=<kB> -P monkey-growth.cmake
# runs one row of that function on seed 11, with that growth and so many
# events, in the "C" locale, with its own settings alone (monkey-run.cmake).
# The row must end as the memory check ends it: exit code 1, its failure
# naming the row's last event and the kilobytes grown, and Qt Test's totals
# as the last thing printed. A run that ends in any other way fails here: a
# sanitizer's finding at the end (LeakSanitizer aborts the run under
# ./test's settings, or prints its report after the totals), a crash
# (said first, with the signal), a hang caught by the stall guard, another
# check failing first. The growth printed must lie from LEAST to MOST kB, the
# span measured for this growth in this row: the same bytes put in at
# another place (at every key where every sum is asked for, or the other way
# round) grow the row by another amount, and fail here although the memory
# check fails the row. A value missing, and a span whose least is above its
# most, are refused before the row runs. monkey-growth-catches.cmake runs
# each case's command with fake monkeys that end in those ways.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)
given(MONKEY FUNCTION GROWTH EVENTS LEAST MOST)
foreach(number EVENTS LEAST MOST)
  if(NOT "${${number}}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "-D${number}=${${number}} is not a whole number")
  endif()
endforeach()
# A span that holds no growth would fail whatever the row did.
if(LEAST GREATER MOST)
  message(FATAL_ERROR "-DLEAST=${LEAST} is above -DMOST=${MOST}: no growth lies in that span")
endif()

set(faults)
math(EXPR last "${EVENTS} - 1")
set(given TANDREL_MONKEY_GROWTH=${GROWTH} TANDREL_MONKEY_SEED=11 TANDREL_MONKEY_EVENTS=${EVENTS})
list(JOIN given " " replay)  # as the line that runs the row again gives them
monkey("LC_ALL=C.UTF-8;LANG=C.UTF-8;${given}"
       1 "\nFAIL!  : MonkeyTest::${FUNCTION}\\(seed 11\\) seed 11, event ${last}: memory grew by [0-9]+ kB from event [0-9]+ to event [0-9]+, more than [0-9]+ kB; alone: QT_QPA_PLATFORM=offscreen [^\n]*${replay} [^\n]*tst_monkey ${FUNCTION}\n[^\n]*Loc: [^\n]*\nPASS   : MonkeyTest::cleanupTestCase\\(\\)\nTotals: 2 passed, 1 failed, [^\n]*\n\\*+ Finished testing of MonkeyTest \\*+\n$"
       ${FUNCTION})
if(printed MATCHES "memory grew by ([0-9]+) kB")
  set(grown ${CMAKE_MATCH_1})
  if(grown LESS LEAST OR grown GREATER MOST)
    set(faults "${faults}\n  the row grew by ${grown} kB, where ${LEAST} to ${MOST} kB is due for ${GROWTH}")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "the row with growth put in did not end as the memory check ends it:${faults}")
endif()
