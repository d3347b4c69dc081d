# What the scripts that run the monkey (tests/robustness/tst_monkey.cpp)
# share, included by them and by tests/CMakeLists.txt, whose cases unset the
# same settings.
#
# TANDREL_MONKEY_SETTINGS: every setting the monkey takes, its own and Qt
# Test's limit of a test function, which the monkey lifts unless it is set.
# A row run here, as a CTest case of the monkey, runs only the settings it
# gives: one exported in the shell for a run by hand would make it run other
# rows than it asks for, or stop them (QTEST_FUNCTION_TIMEOUT=1000 had Qt
# Test abort every row after a second). monkey-unset.cmake (the case
# monkey_settings_unset) fails when a setting the monkey reads is missing
# here.
set(TANDREL_MONKEY_SETTINGS TANDREL_MONKEY_SEED TANDREL_MONKEY_EVENTS TANDREL_MONKEY_GROWTH
    TANDREL_MONKEY_UNJUDGED TANDREL_MONKEY_STALL TANDREL_MONKEY_DELAY QTEST_FUNCTION_TIMEOUT)

# What execute_process gives for a process that a signal ended, in place of
# an exit code: these words for these signals, the signal's own name for the
# others.
set(signal_words "Segmentation fault" "Subprocess aborted" "Bus error" "Floating-point exception"
    "Illegal instruction" "Subprocess killed" "Subprocess terminated" "User interrupt")
set(signal_names SIGSEGV SIGABRT SIGBUS SIGFPE SIGILL SIGKILL SIGTERM SIGINT)

# monkey(<settings> <exit code> <regular expression of its output> <arguments>...)
# runs the monkey (MONKEY) with those settings alone, on the offscreen
# platform unless the settings say otherwise, and appends to `faults` what
# was not as due: a crash first, then the exit code, what it printed, or
# both. What it printed is left in `printed` for a closer look. The monkey
# runs through env, which becomes the monkey, so that a signal that ends it
# reaches execute_process as that signal (`cmake -E env` would give exit
# code 1 and a line of its own at the end of the output).
function(monkey settings code pattern)
  set(unset ${TANDREL_MONKEY_SETTINGS})
  list(TRANSFORM unset PREPEND --unset=)
  execute_process(COMMAND env ${unset} QT_QPA_PLATFORM=offscreen ${settings} ${MONKEY} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(printed "${output}" PARENT_SCOPE)
  if(result STREQUAL code AND output MATCHES "${pattern}")
    return()
  endif()
  set(unmatched "its output does not match \"${pattern}\"")
  if(output MATCHES "${pattern}")
    set(matched ", its output as due")
  else()
    set(matched ", and ${unmatched}")
  endif()
  if(NOT result MATCHES "^[0-9]+$")
    list(FIND signal_words "${result}" known)
    if(known EQUAL -1)
      set(signal "${result}")
    else()
      list(GET signal_names ${known} signal)
      set(signal "${signal} (${result})")
    endif()
    set(wrong "crashed, ended by ${signal} where exit ${code} was due${matched}")
  elseif(result STREQUAL code)
    set(wrong "exit ${code} as due, but ${unmatched}")
  else()
    set(wrong "exit ${result} where ${code} was due${matched}")
  endif()
  string(STRIP "${output}" output)
  set(faults "${faults}\n  ${settings}: ${wrong}; it printed \"${output}\"" PARENT_SCOPE)
endfunction()
