# The unset check (monkey-unset.cmake) and the limits check
# (monkey-limits.cmake) fail a build tree whose cases of the monkey break
# their rules, naming the case, and pass one that keeps them:
#   cmake -DCTEST=<ctest> -DWORK=<scratch folder> -P monkey-checks-catches.cmake
# Each row is a made-up tree, a CTestTestfile.cmake of cases that run
# nothing. The monkey is a file that holds two of the names it reads. The
# unset check must find a case that runs it in each way a command can name
# it, and tell a program whose path only begins with the monkey's from it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../judged.cmake)
given(CTEST WORK)
file(REMOVE_RECURSE ${WORK})
set(monkey ${WORK}/bin/tst_monkey)
file(WRITE ${monkey} "TANDREL_MONKEY_SEED\nQTEST_FUNCTION_TIMEOUT\n")

# A case of a made-up tree, "<name>|<command>|<label>|<limit>|<settings>":
# its command's arguments apart by blanks (^ for a blank inside one), - for
# no label or no limit, and its settings as CTest's
# ENVIRONMENT_MODIFICATION, apart by ";" (escaped, as they stand in a list).
function(case_text variable case)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts name command label limit)
  separate_arguments(command)
  list(TRANSFORM command REPLACE "\\^" " ")
  list(JOIN command "\" \"" command)
  set(text "add_test(${name} \"${command}\")\n")
  set(properties)
  if(NOT label STREQUAL "-")
    string(APPEND properties " LABELS ${label}")
  endif()
  if(NOT limit STREQUAL "-")
    string(APPEND properties " TIMEOUT ${limit}")
  endif()
  if(parts)
    string(APPEND properties " ENVIRONMENT_MODIFICATION \"${parts}\"")
  endif()
  if(properties)
    string(APPEND text "set_tests_properties(${name} PROPERTIES${properties})\n")
  endif()
  set(${variable} "${${variable}}${text}" PARENT_SCOPE)
endfunction()

# row(<name> <check> <due> [<definition>...] CASES <case>...): the check
# (its script's name) run on a tree of those cases, with those definitions
# (-D<name>=<value>) besides CTEST, BUILD and WORK; `due` is PASS, or a
# pattern that its failure must show.
set(faults)
function(row name check due)
  cmake_parse_arguments(PARSE_ARGV 3 row "" "" "CASES")
  set(tree ${WORK}/${check}/${name}/tree)
  set(tests)
  foreach(case IN LISTS row_CASES)
    case_text(tests "${case}")
  endforeach()
  file(WRITE ${tree}/CTestTestfile.cmake "${tests}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCTEST=${CTEST} -DBUILD=${tree} -DWORK=${WORK}/${check}/${name}/listing
                          ${row_UNPARSED_ARGUMENTS} -P ${CMAKE_CURRENT_LIST_DIR}/monkey-${check}.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  misjudged(why "the check" "${due}" "${result}" "${output}")
  if(why)
    set(faults "${faults}\n  ${check}, ${name}: ${why}" PARENT_SCOPE)
  endif()
endfunction()

# The unset check: every case that runs the monkey is labelled and unsets
# both names; only the check's own case names it without running it.
set(unset "TANDREL_MONKEY_SEED=unset:\\;QTEST_FUNCTION_TIMEOUT=unset:")
set(run "tst_monkey_run|${monkey} run|monkey|-|${unset}")
set(itself "monkey_settings_unset|${CMAKE_COMMAND} -DEXECUTABLE=${monkey} -P ${CMAKE_CURRENT_LIST_DIR}/monkey-unset.cmake|-|-")
set(unlabelled "runs the monkey, but has no label monkey")
macro(unset_row name due)
  row(${name} unset "${due}" -DEXECUTABLE=${monkey} CASES ${ARGN})
endmacro()
#         the row                        the check's verdict
unset_row(as_due                         PASS
          "${run}" "${itself}")
unset_row(env_unlabelled                 "tst_env ${unlabelled}"
          "${run}" "tst_env|env QT_QPA_PLATFORM=offscreen ${monkey} run|-|-|${unset}")
unset_row(typed_definition_unlabelled    "tst_script ${unlabelled}"
          "${run}" "tst_script|${CMAKE_COMMAND} -DMONKEY:FILEPATH=${monkey} -P script.cmake|-|-|${unset}")
unset_row(shell_line_unlabelled          "tst_shell ${unlabelled}"
          "${run}" "tst_shell|sh -c ${monkey}^run|-|-|${unset}")
unset_row(env_labelled_setting_left      "QTEST_FUNCTION_TIMEOUT is left as the shell has it for tst_env"
          "${run}" "tst_env|env ${monkey} run|monkey|-|TANDREL_MONKEY_SEED=unset:")
unset_row(labelled_monkey_not_named      "tst_other runs the monkey, as its label says, but was not checked"
          "${run}" "tst_other|${CMAKE_COMMAND} -P script.cmake|monkey|-")
unset_row(programs_named_like_it         PASS
          "${run}" "tst_helper|${monkey}_helper run|-|-" "tst_folder|${CMAKE_COMMAND} -DFOLDER=${monkey}.d -P script.cmake|-|-")
unset_row(no_case_runs_it                "no case of [^\n]* runs ${monkey}"
          "${itself}")

# The limits check, with the guard's 70 s: a labelled case's limit holds
# twice its longest time and the guard's.
set(run "tst_monkey_run|true|monkey|310")
set(stall "tst_monkey_stall|true|monkey|190")
macro(limits_row name due longest)
  row(${name} limits "${due}" -DGUARD=70 -DLONGEST=${longest} CASES ${ARGN})
endmacro()
set(measured "tst_monkey_run=31,tst_monkey_stall=29")
#          the row                     the check's verdict
limits_row(as_due                      PASS
           ${measured} "${run}" "${stall}" "tst_numbers|true|-|75")
limits_row(no_time_measured            "tst_monkey_fr_FR has no time measured on the busy machine [(]LONGEST[)]"
           ${measured} "${run}" "${stall}" "tst_monkey_fr_FR|true|monkey|310")
limits_row(no_time_measured_nor_limit  "tst_numbers has no time measured on the busy machine [(]LONGEST[)]"
           ${measured} "${run}" "${stall}" "tst_numbers|true|monkey|-")
limits_row(limit_too_short             "tst_monkey_run has 310 s, where it took 200 s: 470 s at least is due"
           "tst_monkey_run=200,tst_monkey_stall=29" "${run}" "${stall}")
limits_row(no_limit                    "tst_monkey_run has no time limit of its own"
           ${measured} "tst_monkey_run|true|monkey|-" "${stall}")
limits_row(time_of_an_unlabelled_case  "tst_monkey_stall has a time measured, but is no case of the monkey"
           ${measured} "${run}" "tst_monkey_stall|true|-|190")

if(faults)
  message(FATAL_ERROR "the unset and limits checks did not judge the made-up trees as they should:${faults}")
endif()
message(STATUS "the unset and limits checks judged every made-up tree as they should")
