# A replay refuses what it cannot do as asked, and says why in one line; and
# every replay_* case CTest runs is told how many seeds to find, and judged:
#   cmake -DREPLAY=<a replay_fuzz_* executable> -DWORK=<scratch folder>
#         -DCTEST=<ctest> -DBUILD=<build folder> -P replay-refusals.cmake
# Each row below runs the replay on folders made afresh under WORK and asks
# for its exit code and what it prints; a row that passes where it should
# fail, or fails for another reason, fails this check.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/given.cmake)
# Run without one of these, the check would make its folders under / and
# judge a replay it was never given.
given(REPLAY WORK CTEST BUILD)

# In a build made in part, the replay this check runs may not be there yet.
if(NOT EXISTS "${REPLAY}")
  message(FATAL_ERROR "the replay's refusals failed:\n  ${REPLAY}, which runs them, is not built")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/folders-only/inner ${WORK}/one-seed ${WORK}/two-seeds ${WORK}/broken-link)
file(WRITE ${WORK}/one-seed/seed "1.5")
file(WRITE ${WORK}/two-seeds/first "1.5")
file(WRITE ${WORK}/two-seeds/second "2,5")
file(WRITE ${WORK}/broken-link/seed "1.5")
file(CREATE_LINK ${WORK}/nowhere ${WORK}/broken-link/gone SYMBOLIC)

set(faults)
# replay(<what the row shows> <exit code> <regular expression of its output> [argument ...])
function(replay what code pattern)
  execute_process(COMMAND ${REPLAY} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL code OR NOT output MATCHES "${pattern}")
    string(STRIP "${output}" output)
    set(faults "${faults}\n  ${what}: exit ${result} where ${code} was due, and printed \"${output}\""
        PARENT_SCOPE)
  endif()
endfunction()

# No seed to replay, or other seeds than the build counted.
replay("a seed folder emptied" 1 "^replay: seed folder [^\n]*/empty holds no file\n$" ${WORK}/empty)
replay("a seed folder misnamed" 1 "^replay: seed folder [^\n]*/missing does not exist\n$" ${WORK}/missing)
replay("a seed folder whose entries are all folders" 1 "^replay: seed folder [^\n]*/folders-only holds no file\n$"
       ${WORK}/folders-only)
replay("an emptied folder beside one with a seed" 1 "^replay: seed folder [^\n]*/empty holds no file\n$"
       ${WORK}/one-seed ${WORK}/empty)
replay("no seed folder given" 1 "^replay: no seed file to replay[^\n]*\n$" --inputs 0)
replay("no seed folder given to a run without verdicts" 1 "^replay: no seed file to replay[^\n]*\n$" --unjudged)
replay("a seed lost since the build counted them" 1 "^replay: found 1 seed files where 2 were expected\n$"
       --expect-seeds 2 ${WORK}/one-seed)
replay("a seed added since the build counted them" 1 "^replay: found 2 seed files where 1 were expected\n$"
       --expect-seeds 1 ${WORK}/two-seeds)
replay("a seed that is a link to nothing" 1 "^replay: seed file [^\n]*/broken-link/gone is a link to nothing\n$"
       --expect-seeds 2 ${WORK}/broken-link)
replay("a seed that is a link to nothing, with no count to meet" 1
       "^replay: seed file [^\n]*/broken-link/gone is a link to nothing\n$" ${WORK}/broken-link)

# A command line it does not understand.
set(usage "\nusage: replay ")
replay("random inputs not counted in digits" 2 "^replay: --inputs takes a whole number, not \"abc\"${usage}"
       --inputs abc ${WORK}/one-seed)
replay("random inputs counted with an exponent" 2 "^replay: --inputs takes a whole number, not \"1e3\"${usage}"
       --inputs 1e3 ${WORK}/one-seed)
replay("a negative count of random inputs" 2 "^replay: --inputs takes a whole number, not \"-5\"${usage}"
       --inputs -5 ${WORK}/one-seed)
replay("a count of random inputs missing" 2 "^replay: --inputs takes a whole number, and none follows${usage}"
       ${WORK}/one-seed --inputs)
replay("a seed count not in digits" 2 "^replay: --expect-seeds takes a whole number, not \"one\"${usage}"
       --expect-seeds one ${WORK}/one-seed)
replay("an option misspelt" 2 "^replay: no option --input${usage}" --input 5 ${WORK}/one-seed)
replay("an option it has not" 2 "^replay: no option -v${usage}" -v ${WORK}/one-seed)
replay("random inputs longer than a replay makes" 2
       "^replay: --max-len takes a whole number from 0 to 1048576, not \"9223372036854775807\"${usage}"
       --max-len 9223372036854775807 --only 0)
replay("random inputs a byte longer than a replay makes" 2
       "^replay: --max-len takes a whole number from 0 to 1048576, not \"1048577\"${usage}" --max-len 1048577 --only 0)
replay("one random input alone, given a seed folder it would not read" 2
       "^replay: --only runs one random input alone and reads no seed folder, not [^\n]*/empty${usage}"
       --only 3 ${WORK}/empty)
replay("one random input alone, given a seed count it would not meet" 2 "^replay: --only takes no --expect-seeds${usage}"
       --only 3 --expect-seeds 1)
replay("one random input alone, given a count of random inputs" 2 "^replay: --only takes no --inputs${usage}"
       --inputs 5 --only 3)
replay("a fault put in where no verdict would see it" 2 "^replay: --unjudged takes no --inject-slowness${usage}"
       --unjudged --inject-slowness ${WORK}/one-seed)

# A replay that could not judge the target's memory and time fails, unless
# the command asks for a run without those verdicts.
set(unjudged "memory and time not judged")
replay("too few random inputs to judge by" 1
       "^replay: ${unjudged}: 999 random inputs are too few \\(1000 are needed; --unjudged runs without them\\)\n$"
       --inputs 999 --expect-seeds 1 ${WORK}/one-seed)
replay("no random inputs to judge by" 1
       "^replay: ${unjudged}: no random inputs \\(1000 are needed; --unjudged runs without them\\)\n$"
       --inputs 0 ${WORK}/one-seed)

# What it does run.
replay("the seeds as counted, without verdicts" 0 "^${unjudged}: --unjudged\nreplayed 1 seed files and 0 random inputs\n$"
       --inputs 0 --unjudged --expect-seeds 1 ${WORK}/one-seed)
replay("a quick run by hand, without verdicts" 0 "^${unjudged}: --unjudged\nreplayed 2 seed files and 10 random inputs\n$"
       --unjudged --inputs 10 ${WORK}/two-seeds)
replay("the fewest random inputs judged" 0
       "^live heap [^\n]*\nreplayed 1 seed files and 1000 random inputs\n$" --inputs 1000 ${WORK}/one-seed)
replay("one random input run again alone, which needs no seed" 0 "^replayed 0 seed files and 1 random inputs\n$"
       --only 3)
replay("one random input alone, as long as a replay makes them" 0 "^replayed 0 seed files and 1 random inputs\n$"
       --max-len 1048576 --only 3)

# Every replay_fuzz_* case is told how many seeds to find, and judged:
# without the count, a seed lost or moved would pass unnoticed; with
# --unjudged, a target that grows would. listing_faults(<folder> <variable>)
# sets the variable to what is missing from the cases that ctest lists there.
# ctest writes its log under the folder it runs in (Testing/Temporary), so it
# runs in a folder of WORK's whose CTestTestfile.cmake names the build's as
# its own: the log of the ctest that runs this check, in the build's folder,
# stays whole.
function(listing_faults folder variable)
  set(found)
  execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${folder} RESULT_VARIABLE result
                  OUTPUT_VARIABLE listing)
  if(NOT result EQUAL 0)
    set(${variable} "\n  ctest could not list the tests of ${folder}" PARENT_SCOPE)
    return()
  endif()
  set(replays 0)
  string(JSON tests LENGTH "${listing}" tests)
  math(EXPR last "${tests} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    if(NOT name MATCHES "^replay_fuzz_")
      continue()
    endif()
    math(EXPR replays "${replays} + 1")
    # ctest lists no command for a case whose executable is not built.
    string(JSON words ERROR_VARIABLE unbuilt LENGTH "${listing}" tests ${index} command)
    if(unbuilt)
      set(found "${found}\n  CTest's ${name} has no executable to run: ${name} is not built")
      continue()
    endif()
    set(counted FALSE)
    math(EXPR words "${words} - 1")
    foreach(word RANGE ${words})
      string(JSON option GET "${listing}" tests ${index} command ${word})
      set(count "")
      if(word LESS words)
        math(EXPR next "${word} + 1")
        string(JSON count GET "${listing}" tests ${index} command ${next})
      endif()
      if(option STREQUAL "--expect-seeds" AND count MATCHES "^[0-9]+$")
        set(counted TRUE)
      elseif(option STREQUAL "--unjudged")
        set(found "${found}\n  CTest's ${name} runs without the verdicts on memory and time (--unjudged)")
      endif()
    endforeach()
    if(NOT counted)
      set(found "${found}\n  CTest's ${name} is not told how many seeds to find (--expect-seeds)")
    endif()
  endforeach()
  if(replays EQUAL 0)
    set(found "${found}\n  ctest lists no replay_fuzz_* case in ${folder}")
  endif()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK}/build-cases ${WORK}/made-up-cases)
file(WRITE ${WORK}/build-cases/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
listing_faults(${WORK}/build-cases found)
set(faults "${faults}${found}")
if(NOT EXISTS ${WORK}/build-cases/Testing/Temporary/LastTest.log)
  set(faults "${faults}\n  the listing's ctest kept no log in ${WORK}/build-cases: it may have written over the build's")
endif()

# The check itself sees a case that is not counted, or not judged.
file(WRITE ${WORK}/made-up-cases/CTestTestfile.cmake
     "add_test(replay_fuzz_counted \"${REPLAY}\" \"--expect-seeds\" \"3\" \"seeds\")\n"
     "add_test(replay_fuzz_uncounted \"${REPLAY}\" \"--inputs\" \"2000\" \"seeds\")\n"
     "add_test(replay_fuzz_count_last \"${REPLAY}\" \"seeds\" \"--expect-seeds\")\n"
     "add_test(replay_fuzz_unjudged \"${REPLAY}\" \"--expect-seeds\" \"3\" \"--unjudged\" \"seeds\")\n"
     "add_test(replay_fuzz_unbuilt \"${WORK}/made-up-cases/replay_fuzz_unbuilt\" \"--expect-seeds\" \"3\" \"seeds\")\n"
     "add_test(other_uncounted \"${REPLAY}\" \"seeds\")\n")
listing_faults(${WORK}/made-up-cases found)
set(due "\n  CTest's replay_fuzz_uncounted is not told how many seeds to find (--expect-seeds)"
        "\n  CTest's replay_fuzz_count_last is not told how many seeds to find (--expect-seeds)"
        "\n  CTest's replay_fuzz_unjudged runs without the verdicts on memory and time (--unjudged)"
        "\n  CTest's replay_fuzz_unbuilt has no executable to run: replay_fuzz_unbuilt is not built")
string(JOIN "" due ${due})
if(NOT found STREQUAL due)
  set(faults "${faults}\n  the check of the cases' command lines found \"${found}\" where \"${due}\" was due")
endif()

if(faults)
  message(FATAL_ERROR "the replay's refusals failed:${faults}")
endif()
