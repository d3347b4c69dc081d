# The widget-free library's link check fails on libraries that reach Qt's GUI
# module where no compile sees it:
#   cmake -DFIXTURE=<tests/link-alone> -DWORK=<scratch folder> -DGENERATOR=<the build's generator>
#         -DCOMPILER=<the build's compiler> -P link-alone-catches.cmake
# FIXTURE is a project of small libraries, each linked alone by the build's
# own rule. This passes only when each one's program fails on the symbol its
# library reaches for (that a library which keeps to Qt Core and GMP links
# alone, the build shows: it links the widget-free library so).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture does not configure:\n${output}")
endif()

# Each library, and the symbol its program must fail on.
set(libraries declared precompiled)
set(symbols "QApplication::activeWindow()" "QFont::QFont()")
foreach(library symbol IN ZIP_LISTS libraries symbols)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target ${library}_alone
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${symbol}" found)
  if(result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${library} links alone, or fails on another symbol than ${symbol}:\n${output}")
  endif()
endforeach()
