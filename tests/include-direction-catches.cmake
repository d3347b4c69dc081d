# The include check fails on a tree with wrong-way includes:
#   cmake -DCHECK=<include-direction.cmake> -DFIXTURE=<folder> -P include-direction-catches.cmake
# FIXTURE holds a small src/ tree with one wrong-way include in each form
# that compiles, beside right-way ones, and faults.txt, the faults the check
# must name, one a line. This passes only when the check fails and names
# exactly those: every form caught, no right-way include taken for a fault.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${FIXTURE}/src -P ${CHECK} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree with wrong-way includes:\n${output}")
endif()
string(REGEX MATCHALL "[^ \n]+ includes [^ \n]+" named "${output}")
file(STRINGS ${FIXTURE}/faults.txt expected)
list(SORT named)
list(SORT expected)
if(NOT named STREQUAL expected)
  list(JOIN expected "\n " expected_text)
  message(FATAL_ERROR "the include check named other faults than\n ${expected_text}\nIt printed:\n${output}")
endif()
