# The widget-free library's link check fails on libraries that reach Qt's GUI
# module where no compile sees it:
#   cmake -DFIXTURE=<tests/link-alone> -DWORK=<scratch folder> -DGENERATOR=<the build's generator>
#         -DCOMPILER=<the build's compiler> -P link-alone-catches.cmake
# FIXTURE is a project of small libraries, each linked alone by the build's
# own rule. This passes only when each one's program fails on the symbol its
# library reaches for, and the program of the library that refers weakly only
# to what it may use (Qt Core, GMP, the C and C++ runtime) links (that a
# library which keeps to Qt Core and GMP links alone, the build shows too: it
# links the widget-free library so).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture does not configure:\n${output}")
endif()

# Each library, and the symbol its program must fail on.
set(libraries declared precompiled weak)
set(symbols "QApplication::activeWindow()" "QFont::QFont()" "QGuiApplication::focusObject()")
foreach(library symbol IN ZIP_LISTS libraries symbols)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target ${library}_alone
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${symbol}" found)
  if(result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${library} links alone, or fails on another symbol than ${symbol}:\n${output}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target allowed_alone
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "allowed, which refers weakly only to Qt Core, GMP and the C and C++ runtime, does not link alone:\n${output}")
endif()
