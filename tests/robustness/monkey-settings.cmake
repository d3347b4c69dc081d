# The monkey's settings are taken as given or refused, before it runs, and a
# row whose memory it could not judge fails unless asked not to judge it:
#   cmake -DMONKEY=<tst_monkey> -P monkey-settings.cmake
# Each row sets its settings and asks for the exit code and what the monkey
# prints: a refusal is one line naming the setting and what it takes; a seed
# taken is the seed of the rows it lists.
cmake_minimum_required(VERSION 3.25)

set(faults)
# monkey(<settings> <exit code> <regular expression of its output> <arguments>...)
function(monkey settings code pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${settings} ${MONKEY} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL code OR NOT output MATCHES "${pattern}")
    string(STRIP "${output}" output)
    set(faults "${faults}\n  ${settings}: exit ${result} where ${code} was due, and printed \"${output}\"" PARENT_SCOPE)
  endif()
endfunction()

set(seeds "TANDREL_MONKEY_SEED takes a whole number from 0 to 4294967295")
set(events "TANDREL_MONKEY_EVENTS takes a whole number from 1 to 2147483647")
set(growth "TANDREL_MONKEY_GROWTH takes \"unowned\" or \"window\", then \":<bytes a key>\" from 16 to 65536 or nothing \\(1024\\)")
monkey("TANDREL_MONKEY_SEED=12abc" 2 "^${seeds}, not \"12abc\"\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=-1" 2 "^${seeds}, not \"-1\"\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=4294967296" 2 "^${seeds}, not \"4294967296\"\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=" 2 "^${seeds}, not \"\"\n$" -datatags)
monkey("TANDREL_MONKEY_EVENTS=1e6" 2 "^${events}, not \"1e6\"\n$" -datatags)
monkey("TANDREL_MONKEY_EVENTS=1,000,000" 2 "^${events}, not \"1,000,000\"\n$" -datatags)
monkey("TANDREL_MONKEY_EVENTS=0" 2 "^${events}, not \"0\"\n$" -datatags)
monkey("TANDREL_MONKEY_EVENTS=-5" 2 "^${events}, not \"-5\"\n$" -datatags)
monkey("TANDREL_MONKEY_EVENTS= 20" 2 "^${events}, not \" 20\"\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=yes" 2 "^${growth}, not \"yes\"\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=window:" 2 "^${growth}, not \"window:\"\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=unowned:15" 2 "^${growth}, not \"unowned:15\"\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=unowned:65537" 2 "^${growth}, not \"unowned:65537\"\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=window:2k" 2 "^${growth}, not \"window:2k\"\n$" -datatags)
monkey("TANDREL_MONKEY_UNJUDGED=yes" 2 "^TANDREL_MONKEY_UNJUDGED takes \"1\", not \"yes\"\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=4000000000" 0 "\nMonkeyTest run seed 4000000000\nMonkeyTest session seed 4000000000\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=0" 0 "\nMonkeyTest run seed 0\nMonkeyTest session seed 0\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=window" 0 "\nMonkeyTest session seed 314159\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=window:16" 0 "\nMonkeyTest session seed 314159\n$" -datatags)
monkey("TANDREL_MONKEY_GROWTH=unowned:65536" 0 "\nMonkeyTest session seed 314159\n$" -datatags)

# Three events leave no sum set, so the row's memory cannot be judged: the
# row fails by its exit code, as CTest's rows do, and says why, with the
# command that runs it alone. Asked not to judge, the same row passes, says
# so, and its command asks the same.
set(unjudged "memory not judged: the practice window was alone on screen never from event 0 of 3 on")
set(row "TANDREL_MONKEY_SEED=5;TANDREL_MONKEY_EVENTS=3")
monkey("${row}" 1 "FAIL!  : MonkeyTest::run\\(seed 5\\) seed 5, event 2: ${unjudged} \\(TANDREL_MONKEY_UNJUDGED=1 runs a row without this verdict\\); alone: QT_QPA_PLATFORM=offscreen [^\n]*TANDREL_MONKEY_SEED=5 TANDREL_MONKEY_EVENTS=3 [^\n]*tst_monkey run\n.*Totals: 2 passed, 1 failed" run)
monkey("TANDREL_MONKEY_UNJUDGED=1;${row}" 0 "alone: QT_QPA_PLATFORM=offscreen [^\n]*TANDREL_MONKEY_UNJUDGED=1 TANDREL_MONKEY_SEED=5 [^\n]*\n[^\n]*${unjudged}, and TANDREL_MONKEY_UNJUDGED=1 lets the row pass\n.*PASS   : MonkeyTest::run\\(seed 5\\)\n" run)

if(faults)
  message(FATAL_ERROR "the monkey's settings were not taken as they should be:${faults}")
endif()
