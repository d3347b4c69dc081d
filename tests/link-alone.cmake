# tandrel_link_alone(<library>): the program <library>_alone, in the ALL
# target, which links every object of the static library whole with the
# libraries that it links itself and nothing else. The widget-free library
# links Qt Core and GMP alone, so a symbol of any other Qt module that it uses
# fails the build, however its source reached it (a GUI class declared by
# hand, a GUI header in its precompiled header).
function(tandrel_link_alone library)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${library}_alone.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${library}_alone ${main})
  target_link_libraries(${library}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(${library}_alone PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
