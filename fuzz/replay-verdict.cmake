# A replay fails by the verdict asked for: exit code 1 and the verdict's own
# line, whatever else it prints:
#   cmake -DVERDICT=<regular expression of the line> -P replay-verdict.cmake -- <replay> <argument> ...
# A replay that passes, or fails in another way, fails this check.
cmake_minimum_required(VERSION 3.25)

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result STREQUAL "1" OR NOT output MATCHES "(^|\n)replay: ${VERDICT}\n")
  string(REPLACE ";" " " command "${command}")
  message(FATAL_ERROR "exit ${result} where 1 and the line \"replay: ${VERDICT}\" were due, from: ${command}")
endif()
