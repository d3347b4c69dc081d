# The include check fails on a tree with wrong-way includes:
#   cmake -DCHECK=<include-direction.cmake> -DFIXTURE=<folder> -DCOMMANDS=<the build's compile_commands.json>
#         -DREAL_SRC=<the program's src folder> -DQT_HEADERS=<Qt's include folder> -DCOMPILER_ID=<compiler>
#         -DWORK=<scratch folder> -P include-direction-catches.cmake
# FIXTURE holds a small src/ tree with a wrong-way include in each form,
# beside right-way ones, a header outside it (outside/) and faults.txt, the
# faults the check must name, one a line. A file of the tree whose name ends in .in names a path of this
# machine (@QT_HEADERS@) and is written out with the path in place. The tree
# is preprocessed as the build compiles the program: a widget-free source by
# the compile command of a source of the widget-free library, any other by
# that of a source of the other library, each with the tree's src/ as include
# folder in place of the program's; the widget-free sources come with the
# tree's outside/precompiled.hxx as their precompiled header in place of the
# library's. This passes only when the check fails
# and names exactly those faults: every form caught, no right-way include
# taken for a fault; and fails on a folder of which nothing is compiled.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../src/layers.cmake)

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
set(src ${WORK}/src)
file(GLOB_RECURSE templates ${src}/*.in)
foreach(template ${templates})
  string(REGEX REPLACE "\\.in$" "" written ${template})
  configure_file(${template} ${written} @ONLY)
  file(REMOVE ${template})
endforeach()

# A compile command of each library, as compile_commands.json writes it.
file(READ ${COMMANDS} json)
string(REGEX MATCHALL "{[^{}]*}" entries "${json}")
foreach(entry IN LISTS entries)
  string(JSON file GET "${entry}" file)
  cmake_path(IS_PREFIX REAL_SRC "${file}" NORMALIZE ours)
  if(ours)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${REAL_SRC}" OUTPUT_VARIABLE unit)
    layer_is_widget_free("${unit}" widget_free)
    if(NOT DEFINED entry_${widget_free})
      set(entry_${widget_free} "${entry}")
      set(file_${widget_free} "${file}")
    endif()
  endif()
endforeach()
if(NOT DEFINED entry_TRUE OR NOT DEFINED entry_FALSE)
  message(FATAL_ERROR "${COMMANDS} holds no compile command of each library")
endif()

# The check knows a precompiled header by the compiled one beside it (.gch
# of gcc, .pch of clang), which it never reads: empty files stand in.
set(precompiled ${WORK}/outside/precompiled.hxx)
file(TOUCH ${precompiled}.gch ${precompiled}.pch)
string(REGEX REPLACE "[^ ]*/cmake_pch\\.hxx" "${precompiled}" entry_TRUE "${entry_TRUE}")

file(GLOB_RECURSE units RELATIVE ${src} ${src}/*.cpp)
set(fixture)
foreach(unit ${units})
  layer_is_widget_free("${unit}" widget_free)
  string(REPLACE "${file_${widget_free}}" "${src}/${unit}" entry "${entry_${widget_free}}")
  string(REPLACE "-I${REAL_SRC} " "-I${src} " entry "${entry}")
  set(needed "-I${src} ")
  if(widget_free)
    list(APPEND needed "${precompiled}")
  endif()
  foreach(part IN LISTS needed)
    string(FIND "${entry}" "${part}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the compile command names no ${part}:\n${entry}")
    endif()
  endforeach()
  list(APPEND fixture "${entry}")
endforeach()
list(JOIN fixture ",\n" fixture)
file(WRITE ${WORK}/compile_commands.json "[\n${fixture}\n]\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DCOMMANDS=${WORK}/compile_commands.json
                        -DQT_HEADERS=${QT_HEADERS} -DCOMPILER_ID=${COMPILER_ID} -DWORK=${WORK}/trees -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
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

# Nor does it pass a folder of which the commands compile nothing, having
# judged nothing.
file(MAKE_DIRECTORY ${WORK}/uncompiled)
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${WORK}/uncompiled -DCOMMANDS=${WORK}/compile_commands.json
                        -DQT_HEADERS=${QT_HEADERS} -DCOMPILER_ID=${COMPILER_ID} -DWORK=${WORK}/uncompiled-trees
                        -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "nothing was judged")
  message(FATAL_ERROR "the include check did not fail on a folder of which nothing is compiled:\n${output}")
endif()
