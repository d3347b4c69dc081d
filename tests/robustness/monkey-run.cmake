# What the scripts that run the monkey (tests/robustness/tst_monkey.cpp)
# share, included by them and by tests/CMakeLists.txt, whose cases unset the
# same settings.
#
# TANDREL_MONKEY_SETTINGS: every setting the monkey takes. A row run here, as
# a CTest case of the monkey, runs only the settings it gives: one exported
# in the shell for a run by hand would make it run other rows than it asks
# for.
set(TANDREL_MONKEY_SETTINGS TANDREL_MONKEY_SEED TANDREL_MONKEY_EVENTS TANDREL_MONKEY_GROWTH
    TANDREL_MONKEY_UNJUDGED TANDREL_MONKEY_STALL TANDREL_MONKEY_DELAY)

# monkey(<settings> <exit code> <regular expression of its output> <arguments>...)
# runs the monkey (MONKEY) with those settings alone, on the offscreen
# platform unless the settings say otherwise, and appends to `faults` what
# was not as due.
function(monkey settings code pattern)
  set(unset ${TANDREL_MONKEY_SETTINGS})
  list(TRANSFORM unset PREPEND --unset=)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${unset} QT_QPA_PLATFORM=offscreen ${settings} ${MONKEY} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL code OR NOT output MATCHES "${pattern}")
    string(STRIP "${output}" output)
    set(faults "${faults}\n  ${settings}: exit ${result} where ${code} was due, and printed \"${output}\"" PARENT_SCOPE)
  endif()
endfunction()
