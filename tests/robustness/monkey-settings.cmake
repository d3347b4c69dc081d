# The monkey's settings are taken as given or refused, before it runs, and a
# row whose memory it could not judge fails unless asked not to judge it:
#   cmake -DMONKEY=<tst_monkey> -P monkey-settings.cmake
# Each row runs the monkey with its own settings alone (monkey-run.cmake) and
# asks for the exit code and what the monkey prints: a refusal is one line
# naming the setting and what it takes; a seed taken is the seed of the rows
# it lists. A refusal comes before the monkey makes anything of Qt's: those
# rows run on a platform that does not exist, where making the application
# would abort the run.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/monkey-run.cmake)

set(faults)
# refused(<setting>=<value> <regular expression of what it takes>): one line, exit code 2.
function(refused setting takes)
  string(REGEX REPLACE "^([A-Z_]+)=(.*)$" "\\1" name "${setting}")
  string(REGEX REPLACE "^([A-Z_]+)=(.*)$" "\\2" value "${setting}")
  monkey("QT_QPA_PLATFORM=none;${setting}" 2 "^${name} takes ${takes}, not \"${value}\"\n$" -datatags)
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(whole "a whole number from")
set(growth "\"unowned\" or \"window\", then \":<bytes>\" from 16 to 65536 or nothing \\(1024\\), then \"@key\" or \"@sum\" or nothing \\(@key\\)")
set(delay "milliseconds from 1 to 86400000, then \"@<event>\" \\(from 0\\), \"@cleanup\", \"@exit\" or nothing \\(every event\\)")
refused("TANDREL_MONKEY_SEED=12abc" "${whole} 0 to 4294967295")
refused("TANDREL_MONKEY_SEED=-1" "${whole} 0 to 4294967295")
refused("TANDREL_MONKEY_SEED=4294967296" "${whole} 0 to 4294967295")
refused("TANDREL_MONKEY_SEED=" "${whole} 0 to 4294967295")
refused("TANDREL_MONKEY_EVENTS=1e6" "${whole} 1 to 2147483647")
refused("TANDREL_MONKEY_EVENTS=1,000,000" "${whole} 1 to 2147483647")
refused("TANDREL_MONKEY_EVENTS=0" "${whole} 1 to 2147483647")
refused("TANDREL_MONKEY_EVENTS=-5" "${whole} 1 to 2147483647")
refused("TANDREL_MONKEY_EVENTS= 20" "${whole} 1 to 2147483647")
refused("TANDREL_MONKEY_GROWTH=yes" "${growth}")
refused("TANDREL_MONKEY_GROWTH=window:" "${growth}")
refused("TANDREL_MONKEY_GROWTH=unowned:15" "${growth}")
refused("TANDREL_MONKEY_GROWTH=unowned:65537" "${growth}")
refused("TANDREL_MONKEY_GROWTH=window:2k" "${growth}")
refused("TANDREL_MONKEY_GROWTH=window@" "${growth}")
refused("TANDREL_MONKEY_GROWTH=window:256@sums" "${growth}")
refused("TANDREL_MONKEY_GROWTH=@sum" "${growth}")
refused("TANDREL_MONKEY_UNJUDGED=yes" "\"1\"")
refused("TANDREL_MONKEY_STALL=0" "${whole} 1 to 86400")
refused("TANDREL_MONKEY_STALL=1.5" "${whole} 1 to 86400")
refused("TANDREL_MONKEY_DELAY=0" "${delay}")
refused("TANDREL_MONKEY_DELAY=86400001" "${delay}")
refused("TANDREL_MONKEY_DELAY=100@" "${delay}")
refused("TANDREL_MONKEY_DELAY=100@-1" "${delay}")
refused("TANDREL_MONKEY_DELAY=@5" "${delay}")
refused("TANDREL_MONKEY_DELAY=100@99999999999" "${delay}")
refused("TANDREL_MONKEY_DELAY=100@end" "${delay}")
monkey("TANDREL_MONKEY_SEED=4000000000" 0 "\nMonkeyTest run seed 4000000000\nMonkeyTest session seed 4000000000\n$" -datatags)
monkey("TANDREL_MONKEY_SEED=0" 0 "\nMonkeyTest run seed 0\nMonkeyTest session seed 0\n$" -datatags)
foreach(taken "TANDREL_MONKEY_GROWTH=window" "TANDREL_MONKEY_GROWTH=window:16" "TANDREL_MONKEY_GROWTH=unowned:65536@key"
              "TANDREL_MONKEY_GROWTH=window@sum" "TANDREL_MONKEY_STALL=86400" "TANDREL_MONKEY_DELAY=86400000@0"
              "TANDREL_MONKEY_DELAY=1@cleanup" "TANDREL_MONKEY_DELAY=1@exit")
  monkey("${taken}" 0 "\nMonkeyTest session seed 314159\n$" -datatags)
endforeach()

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
