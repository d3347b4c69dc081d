# The build's picture step prints nothing for a drawing it renders well, on
# a machine as fresh as a container run as root (no XDG_RUNTIME_DIR, no
# display), and still says what is wrong with one it cannot:
#   cmake -DRENDER=<tandrel-render-picture> -DPICTURES=<folder of drawings> -DWORK=<scratch folder>
#         -P render-picture.cmake
# Every drawing of PICTURES must render to a picture, silently; a file that
# is no drawing must fail with its line, and a drawing with a part Qt cannot
# resolve must render with Qt's warning of it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/given.cmake)
given(RENDER PICTURES WORK)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(faults)
# render(<drawing> <exit code> <pattern of all it printed>): runs the step
# as the build does, with what a fresh machine lacks taken away.
function(render drawing code pattern)
  get_filename_component(name "${drawing}" NAME_WE)
  set(out "${WORK}/${name}")
  execute_process(COMMAND env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
                          ${RENDER} "${drawing}" "${out}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(STRIP "${output}" printed)
  if(NOT result STREQUAL code)
    set(faults "${faults}\n  ${drawing}: exit ${result} where ${code} was due; it printed \"${printed}\"" PARENT_SCOPE)
  elseif(NOT output MATCHES "${pattern}")
    set(faults "${faults}\n  ${drawing}: it printed \"${printed}\", where \"${pattern}\" was due" PARENT_SCOPE)
  elseif(code EQUAL 0 AND NOT EXISTS "${out}")
    set(faults "${faults}\n  ${drawing}: no picture written" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB drawings "${PICTURES}/*.svg")
if(NOT drawings)
  message(FATAL_ERROR "${PICTURES} holds no drawing")
endif()
foreach(drawing IN LISTS drawings)
  render("${drawing}" 0 "^$")
endforeach()
file(WRITE ${WORK}/not-a-drawing.svg "plain text\n")
render(${WORK}/not-a-drawing.svg 1 "cannot read ${WORK}/not-a-drawing.svg\n$")
file(WRITE ${WORK}/unresolved.svg
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\" fill=\"url(#none)\"/></svg>\n")
render(${WORK}/unresolved.svg 0 "Could not resolve property: #none")

if(faults)
  message(FATAL_ERROR "the picture step did not print as it should:${faults}")
endif()
list(LENGTH drawings count)
message(STATUS "${count} drawings rendered without a word; a broken one and an unresolved part were said")
