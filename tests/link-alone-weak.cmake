# The weak references of a static library that none of its objects defines,
# made strong, for the link check (tests/link-alone.cmake):
#   cmake -DNM=<nm> -DLIBRARY=<static library> -DOUTPUT=<source to write> -P link-alone-weak.cmake
# OUTPUT refers to each such symbol by its name in the objects, so that the
# program that links it fails on the symbol as on any undefined reference
# unless the libraries it links define it.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} --format=posix ${LIBRARY}
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} cannot list the symbols of ${LIBRARY}:\n${errors}")
endif()
# "<name> <type> [<value> <size>]" a symbol; "w" and "v" are the weak
# references, "U" the strong ones, any other type a definition.
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(weak)
set(defined)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ([A-Za-z?-])( |$)")
    set(symbol ${CMAKE_MATCH_1})
    set(type ${CMAKE_MATCH_2})
    if(type STREQUAL "w" OR type STREQUAL "v")
      list(APPEND weak ${symbol})
    elseif(NOT type STREQUAL "U")
      list(APPEND defined ${symbol})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES weak)
if(weak AND defined)
  list(REMOVE_ITEM weak ${defined})
endif()

set(source "// Made from ${LIBRARY} by link-alone-weak.cmake: what its objects refer to weakly\n// and none of them defines.\n")
set(references)
set(index 0)
foreach(symbol IN LISTS weak)
  string(APPEND source "extern char reference${index} __asm__(\"${symbol}\");\n")
  list(APPEND references "&reference${index}")
  math(EXPR index "${index} + 1")
endforeach()
if(references)
  list(JOIN references ", " references)
  string(APPEND source "[[gnu::used]] static const void* const strongReferences[] = {${references}};\n")
endif()
file(WRITE ${OUTPUT} "${source}")
