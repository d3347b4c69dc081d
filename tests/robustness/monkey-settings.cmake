# The monkey's settings are taken as given or refused, before it runs:
#   cmake -DMONKEY=<tst_monkey> -P monkey-settings.cmake
# Each row sets one setting and asks for the exit code and what the monkey
# prints: a refusal is one line naming the setting and what it takes; a seed
# taken is the seed of the rows it lists.
cmake_minimum_required(VERSION 3.25)

set(faults)
# monkey(<setting=value> <exit code> <regular expression of its output>)
function(monkey setting code pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${setting}" ${MONKEY} -datatags
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL code OR NOT output MATCHES "${pattern}")
    string(STRIP "${output}" output)
    set(faults "${faults}\n  ${setting}: exit ${result} where ${code} was due, and printed \"${output}\"" PARENT_SCOPE)
  endif()
endfunction()

set(seeds "TANDREL_MONKEY_SEED takes a whole number from 0 to 4294967295")
set(events "TANDREL_MONKEY_EVENTS takes a whole number from 1 to 2147483647")
monkey("TANDREL_MONKEY_SEED=12abc" 2 "^${seeds}, not \"12abc\"\n$")
monkey("TANDREL_MONKEY_SEED=-1" 2 "^${seeds}, not \"-1\"\n$")
monkey("TANDREL_MONKEY_SEED=4294967296" 2 "^${seeds}, not \"4294967296\"\n$")
monkey("TANDREL_MONKEY_SEED=" 2 "^${seeds}, not \"\"\n$")
monkey("TANDREL_MONKEY_EVENTS=1e6" 2 "^${events}, not \"1e6\"\n$")
monkey("TANDREL_MONKEY_EVENTS=1,000,000" 2 "^${events}, not \"1,000,000\"\n$")
monkey("TANDREL_MONKEY_EVENTS=0" 2 "^${events}, not \"0\"\n$")
monkey("TANDREL_MONKEY_EVENTS=-5" 2 "^${events}, not \"-5\"\n$")
monkey("TANDREL_MONKEY_EVENTS= 20" 2 "^${events}, not \" 20\"\n$")
monkey("TANDREL_MONKEY_GROWTH=yes" 2 "^TANDREL_MONKEY_GROWTH takes \"unowned\" or \"window\", not \"yes\"\n$")
monkey("TANDREL_MONKEY_SEED=4000000000" 0 "\nMonkeyTest run seed 4000000000\nMonkeyTest session seed 4000000000\n$")
monkey("TANDREL_MONKEY_SEED=0" 0 "\nMonkeyTest run seed 0\nMonkeyTest session seed 0\n$")

if(faults)
  message(FATAL_ERROR "the monkey's settings were not taken as they should be:${faults}")
endif()
