# tandrel_link_alone(<library>): the program <library>_alone, in the ALL
# target, which links every object of the static library whole with the
# libraries that it links itself and nothing else. The widget-free library
# links Qt Core and GMP alone, so a symbol of any other Qt module that it uses
# fails the build, however its source reached it (a GUI class declared by
# hand, a GUI header in its precompiled header, a function declared weak).
#
# A weak reference that nothing linked defines links as null, so the program
# also refers again, strongly, to each symbol that an object of the library
# refers to weakly and no object of it defines (tests/link-alone-weak.cmake
# lists them from the library): such a symbol links only where the C and C++
# runtime or a library that the library links defines it.
function(tandrel_link_alone library)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${library}_alone.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  set(strong ${CMAKE_CURRENT_BINARY_DIR}/${library}_alone_weak.cpp)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link-alone-weak.cmake)
  add_custom_command(OUTPUT ${strong}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${library}> -DOUTPUT=${strong} -P ${script}
    DEPENDS ${library} ${script}
    COMMENT "Listing what ${library} refers to weakly"
    VERBATIM)
  add_executable(${library}_alone ${main} ${strong})
  target_link_libraries(${library}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(${library}_alone PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
