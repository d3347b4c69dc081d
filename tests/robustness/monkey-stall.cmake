# The monkey's stall guard fails a row in which an event never ends, and a
# run that hangs after its row, and lets a row that is slow throughout end
# with its verdict:
#   cmake -DMONKEY=<tst_monkey> -P monkey-stall.cmake
# The rows wait on purpose (TANDREL_MONKEY_DELAY), with the guard's limit set
# to 6 s. One waits an hour in its event 4, and must fail by the guard within
# the limit, with its last events and the command that runs it again. Two
# wait a minute after the row, in Qt Test's cleanup of it and as the program
# exits (after Qt Test's totals, once main() has returned), and each must
# fail by the guard with a line that names the place: a minute is ten times
# the limit, and a run that the guard missed there ends, and fails here, long
# before CTest's limit. The last waits a second after each of its 10 events,
# longer in all than the limit, and must pass: a second's wait leaves the
# slowest of those events, the program's start included, well within the
# limit even in a sanitizer build on a busy machine, and so the program's end
# after the row.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)

set(faults)
set(row "TANDREL_MONKEY_STALL=6;TANDREL_MONKEY_SEED=5;TANDREL_MONKEY_EVENTS=10")
monkey("${row};TANDREL_MONKEY_DELAY=3600000@4" 1
       "\nlast events: [^\n]+\nFAIL!  : MonkeyTest::run\\(seed 5\\) seed 5, event 4: no event finished for 6 s \\(a row's limit, TANDREL_MONKEY_STALL\\); alone: QT_QPA_PLATFORM=offscreen [^\n]*TANDREL_MONKEY_STALL=6 TANDREL_MONKEY_DELAY=3600000@4 TANDREL_MONKEY_SEED=5 TANDREL_MONKEY_EVENTS=10 [^\n]*tst_monkey run\n$"
       run)
set(after "hung there for 6 s \\(TANDREL_MONKEY_STALL\\); [a-z]+: QT_QPA_PLATFORM=offscreen [^\n]*TANDREL_MONKEY_DELAY=60000@")
monkey("${row};TANDREL_MONKEY_DELAY=60000@cleanup;TANDREL_MONKEY_UNJUDGED=1" 1
       "\nFAIL!  : MonkeyTest::run\\(seed 5\\) seed 5, after the row \\(Qt Test's cleanup of it, and on to the next\\): ${after}cleanup [^\n]*tst_monkey run\n$"
       run)
monkey("${row};TANDREL_MONKEY_DELAY=60000@exit;TANDREL_MONKEY_UNJUDGED=1" 1
       "\n\\*+ Finished testing of MonkeyTest \\*+\nFAIL!  : MonkeyTest after Qt Test's totals, as the program exits: ${after}exit [^\n]*tst_monkey run\n$"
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
