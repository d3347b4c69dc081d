# given(<name>...), for a script run by `cmake -P`: stops it in one line
# naming the first value it needs that was not given (-D<name>=...), since a
# script run without one would judge by nothing, or by the bare word (an
# `if(<name> ...)` compares the name itself where no such variable is set).
function(given)
  foreach(name IN LISTS ARGN)
    if("${${name}}" STREQUAL "")
      message(FATAL_ERROR "-D${name}=... is missing (the usage is at the top of ${CMAKE_CURRENT_LIST_FILE})")
    endif()
  endforeach()
endfunction()
