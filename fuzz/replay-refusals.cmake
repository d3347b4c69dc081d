# A replay that would replay no seed fails, and says why in one line:
#   cmake -DREPLAY=<a replay_fuzz_* executable> -DWORK=<scratch folder> -P replay-refusals.cmake
# Each row below runs the replay on folders made afresh under WORK and asks
# for its exit code and the line it prints; a row that passes where it
# should fail, or fails for another reason, fails this check.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/folders-only/inner ${WORK}/one-seed)
file(WRITE ${WORK}/one-seed/seed "1.5")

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

replay("a seed folder emptied" 1 "^replay: seed folder [^\n]*/empty holds no file\n$" ${WORK}/empty)
replay("a seed folder misnamed" 1 "^replay: seed folder [^\n]*/missing does not exist\n$" ${WORK}/missing)
replay("a seed folder whose entries are all folders" 1 "^replay: seed folder [^\n]*/folders-only holds no file\n$"
       ${WORK}/folders-only)
replay("an emptied folder beside one with a seed" 1 "^replay: seed folder [^\n]*/empty holds no file\n$"
       ${WORK}/one-seed ${WORK}/empty)
replay("no seed folder given" 1 "^replay: no seed file to replay[^\n]*\n$" --inputs 0)
replay("a seed lost since the build counted them" 1 "^replay: found 1 seed files where 2 were expected\n$"
       --expect-seeds 2 ${WORK}/one-seed)
replay("the seeds as counted" 0 "^replayed 1 seed files and 0 random inputs\n$"
       --inputs 0 --expect-seeds 1 ${WORK}/one-seed)
replay("one random input run again alone, which needs no seed" 0 "^replayed 0 seed files and 1 random inputs\n$"
       --only 3)

if(faults)
  message(FATAL_ERROR "the replay's seed requirement failed:${faults}")
endif()
