# The monkey's stall guard fails a row in which an event never ends, and
# lets a row that is slow throughout end with its verdict:
#   cmake -DMONKEY=<tst_monkey> -P monkey-stall.cmake
# Both rows wait on purpose after an event's work (TANDREL_MONKEY_DELAY),
# with the guard's limit set to 6 s: one waits an hour in its event 4, and
# must fail by the guard within the limit, with its last events and the
# command that runs it again; the other waits a second after each of its 10
# events, longer in all than the limit, and must pass. A second's wait
# leaves the slowest of those events, the program's start included, well
# within the limit even in a sanitizer build on a busy machine.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)

set(faults)
set(row "TANDREL_MONKEY_STALL=6;TANDREL_MONKEY_SEED=5;TANDREL_MONKEY_EVENTS=10")
monkey("${row};TANDREL_MONKEY_DELAY=3600000@4" 1
       "\nlast events: [^\n]+\nFAIL!  : MonkeyTest::run\\(seed 5\\) seed 5, event 4: no event finished for 6 s \\(a row's limit, TANDREL_MONKEY_STALL\\); alone: QT_QPA_PLATFORM=offscreen [^\n]*TANDREL_MONKEY_STALL=6 TANDREL_MONKEY_DELAY=3600000@4 TANDREL_MONKEY_SEED=5 TANDREL_MONKEY_EVENTS=10 [^\n]*tst_monkey run\n$"
       run)
string(TIMESTAMP started "%s")
monkey("${row};TANDREL_MONKEY_DELAY=1000;TANDREL_MONKEY_UNJUDGED=1" 0 "\nPASS   : MonkeyTest::run\\(seed 5\\)\n" run)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
if(took LESS 10)
  set(faults "${faults}\n  the slow row took ${took} s, where its waits alone take 10 s")
endif()

if(faults)
  message(FATAL_ERROR "the monkey's stall guard did not judge as it should:${faults}")
endif()
