# The warning gate of ./test (scripts/keep-diagnostics, which keeps what each
# compile printed beside its object, and scripts/diagnostics.cmake, which
# judges it) on a small project of two files:
#   cmake -DSCRIPTS=<scripts folder> -DWORK=<scratch folder> -DGENERATOR=<the build's generator>
#         -DCOMPILER=<the build's compiler> -P warning-gate-catches.cmake
# It must fail on a warning printed by an earlier build that compiles nothing
# now, pass once the file is compiled again without it, and fail on an object
# compiled without the launcher, until such objects are forgotten and
# compiled again through it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/judged.cmake)
given(SCRIPTS WORK GENERATOR COMPILER)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(WarningGate LANGUAGES CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options(-Wall)
add_library(sums STATIC Clean.cpp Sum.cpp)
]])
file(WRITE ${WORK}/src/Clean.cpp "int difference(int a, int b) { return a - b; }\n")
set(warned "int sum(int a, int b) { int unused = 0; return a + b; }\n")
set(clean "int sum(int a, int b) { return a + b; }\n")
set(build ${WORK}/build)

function(configure launcher)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
                          -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the project does not configure:\n${output}")
  endif()
endfunction()
# Sum.cpp, newer than its object.
function(write_sum text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  file(WRITE ${WORK}/src/Sum.cpp "${text}")
endfunction()
function(build)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the project does not build:\n${output}")
  endif()
endfunction()
# The gate's verdict: `expected` is PASS, or a pattern that its failure must show.
function(gate step expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${build} -P ${SCRIPTS}/diagnostics.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  misjudged(why "the gate" "${expected}" "${result}" "${output}")
  if(why)
    message(FATAL_ERROR "${step}: ${why}")
  endif()
endfunction()

file(WRITE ${WORK}/src/Sum.cpp "${warned}")
configure(${SCRIPTS}/keep-diagnostics)
build()
build()
gate("a warning printed by an earlier build" "Sum.cpp:1:[0-9]+: warning: unused variable")

write_sum("${clean}")
build()
gate("the file compiled again without it" PASS)

configure("")
write_sum("${warned}")
build()
gate("an object compiled without the launcher" "cannot be judged \\(1\\):[ \n]*CMakeFiles/sums.dir/Sum.cpp.o")
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${build} -DFORGET=ON -P ${SCRIPTS}/diagnostics.cmake OUTPUT_QUIET)
configure(${SCRIPTS}/keep-diagnostics)
build()
gate("the object forgotten and compiled again" "Sum.cpp:1:[0-9]+: warning: unused variable")
