# The include check: what each file of SRC includes, as the compiler found
# it, against the layers of src/layers.cmake.
#   cmake -DSRC=<src folder> -DCOMMANDS=<compile_commands.json> -DQT_HEADERS=<Qt's include folder>
#         -DCOMPILER_ID=<compiler> -DWORK=<scratch folder> [-DUNITS=widget-free] [-DSTAMP=<file>]
#         -P include-direction.cmake
#
# Every source of SRC in COMMANDS is preprocessed by its own compile command
# with -H, which prints each file the compiler enters, under the file whose
# #include entered it, by the path the compiler resolved. So no spelling hides
# what a file reads: quotes or angle brackets, a comment or a macro in the
# directive, a path beside the file or an absolute one, a Qt header reached
# through Qt's own include folder (<QtWidgets/QLineEdit> resolves without the
# widget module's include folders). A file the compiler has entered once is
# not entered again by the same source, so its includes count where it was
# first entered. A file of SRC that no source enters (a header nothing
# includes yet) is preprocessed on its own, by the command of a source of its
# library. Every widget-free header is also preprocessed on its own by the
# command of a widget-side source, so that a block only the widget side reads
# (#ifdef QT_WIDGETS_LIB) is judged, though the widget-free library never
# defines its macro and the window files that include the header have read
# what the block includes before. The headers of a widget-free library's
# precompiled header are judged as the header's own, which is named by its
# path below the folder of COMMANDS. Each edge from a file of ours is judged:
# - folders depend downwards (layer_below_*); a window folder reaches another
#   window folder only through that folder's entry header, and what the entry
#   header includes is its own edge, not the includer's;
# - a widget-free file (layer_widget_free*) includes only widget-free files of
#   ours and, of Qt, no header of a widget module (layer_widget_modules). As
#   every file on the way is judged, a widget header reached through headers
#   is named where the way first leaves the widget-free files.
# UNITS=widget-free checks the widget-free files alone (the build does, for
# the library they make up). STAMP is written when nothing is wrong.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/given.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../src/layers.cmake)
given(SRC COMMANDS QT_HEADERS COMPILER_ID WORK)
if(DEFINED UNITS AND NOT "${UNITS}" STREQUAL "widget-free")
  message(FATAL_ERROR "-DUNITS=${UNITS}: only widget-free is known")
endif()

file(REAL_PATH "${SRC}" src_root)
file(REAL_PATH "${QT_HEADERS}" qt_root)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# What a path that the compiler printed is to the check: "ours <path below
# SRC>", "widget <path below Qt's include folder>" for a header of a widget
# module, or "other". Kept per path, since most headers recur in every source.
function(kind_of path directory out)
  get_property(kind GLOBAL PROPERTY "kind ${directory} ${path}")
  if(NOT kind)
    file(REAL_PATH "${path}" real BASE_DIRECTORY "${directory}")
    cmake_path(IS_PREFIX src_root "${real}" NORMALIZE ours)
    cmake_path(IS_PREFIX qt_root "${real}" NORMALIZE qt)
    set(kind other)
    if(ours)
      cmake_path(RELATIVE_PATH real BASE_DIRECTORY "${src_root}")
      set(kind "ours ${real}")
    elseif(qt)
      cmake_path(RELATIVE_PATH real BASE_DIRECTORY "${qt_root}")
      string(REGEX MATCH "^[^/]+" module "${real}")
      if(module IN_LIST layer_widget_modules)
        set(kind "widget ${real}")
      endif()
    endif()
    set_property(GLOBAL PROPERTY "kind ${directory} ${path}" "${kind}")
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

# The fault of an edge from `from`, a file of ours or a widget-free library's
# precompiled header, to what `kind` names, or nothing.
function(judge from kind out)
  set(${out} "" PARENT_SCOPE)
  get_property(precompiled GLOBAL PROPERTY "precompiled ${from}" SET)
  if(precompiled)
    set(from_widget_free TRUE)
  else()
    layer_is_widget_free("${from}" from_widget_free)
  endif()
  if(kind MATCHES "^widget (.*)")
    if(from_widget_free)
      set(${out} "${from} includes ${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
    return()
  elseif(NOT kind MATCHES "^ours (.*)")
    return()
  endif()
  set(header "${CMAKE_MATCH_1}")
  set(fault "${from} includes ${header}")
  layer_is_widget_free("${header}" header_widget_free)
  string(REGEX MATCH "^[^/]+" folder "${from}")
  string(REGEX MATCH "^[^/]+" target "${header}")
  if(from_widget_free AND NOT header_widget_free)
    set(${out} "${fault}" PARENT_SCOPE)
  elseif(precompiled OR from IN_LIST layer_top)
  elseif(DEFINED layer_below_${folder})
    if(NOT target IN_LIST layer_below_${folder})
      set(${out} "${fault}" PARENT_SCOPE)
    endif()
  elseif(NOT target IN_LIST layer_below_window AND NOT target STREQUAL folder
         AND NOT header IN_LIST layer_entry_headers)
    set(${out} "${fault}" PARENT_SCOPE)
  endif()
endfunction()

# A unit to preprocess: a file of ours, read by a compile command turned into
# a preprocessing run that prints the tree of files it enters. A precompiled
# header (it holds only Qt's and GMP's headers) comes in as the macros it
# defines (-imacros, written once for each): the headers it holds are then
# entered but their bodies skipped, as when the compiler uses it, which is far
# quicker than loading it or reading them all again. The run that writes the
# macros prints the header's own tree, which is judged when a widget-free
# source uses the header. A unit added with `alone` is read without forced
# includes: a widget-free header read by a widget-side command leaves out
# whatever that command forces in (a precompiled header of the widget side,
# which comes in as a plain include until it is compiled), whose widget headers
# would then count as the header's.
set(units 0)
set(headers)
cmake_path(GET COMMANDS PARENT_PATH build_root)
function(add_unit unit directory command source)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  # gcc names the precompiled header's source with -include and finds the
  # .gch beside it; clang passes both through -Xclang.
  string(REPLACE ";-Xclang;-include-pch;-Xclang;" ";-include-pch;" arguments "${arguments}")
  string(REPLACE ";-Xclang;-include;-Xclang;" ";-include;" arguments "${arguments}")
  set(base)
  set(drop "")
  set(header "")
  foreach(argument IN LISTS arguments)
    if(drop STREQUAL "include")
      if("alone" IN_LIST ARGN)
      elseif(EXISTS "${argument}.gch" OR EXISTS "${argument}.pch")
        set(header "${argument}")
      else()
        list(APPEND base -include "${argument}")
      endif()
      set(drop "")
    elseif(drop)
      set(drop "")
    elseif(argument MATCHES "^-(o|c|MF|MT|MQ|include-pch)$")
      set(drop 1)
    elseif(argument STREQUAL "-include")
      set(drop include)
    elseif(NOT argument MATCHES "^-(MD|MMD|Winvalid-pch)$")
      list(APPEND base "${argument}")
    endif()
  endforeach()
  # No warnings: the macros of a precompiled header include the compiler's
  # own (__STDC__ ...), which it would warn about as they come again.
  set(run ${base} -E -H -o /dev/null -w)
  if(COMPILER_ID STREQUAL "GNU")
    # Directives alone decide what is included; leaving the text's macros
    # unexpanded makes the run about twice as quick.
    list(APPEND run -fdirectives-only)
  endif()
  if(header)
    list(FIND headers "${header}" index)
    if(index EQUAL -1)
      list(LENGTH headers index)
      list(APPEND headers "${header}")
      set(headers "${headers}" PARENT_SCOPE)
      file(RELATIVE_PATH label "${build_root}" "${header}")
      set(macros-${index}_label "${label}" PARENT_SCOPE)
      set(macros-${index}_directory "${directory}" PARENT_SCOPE)
      set(macros-${index}_arguments ${base} -E -dM -H -o "${WORK}/macros-${index}.h" "${header}" PARENT_SCOPE)
      layer_is_widget_free("${unit}" widget_free)
      if(widget_free)
        set_property(GLOBAL PROPERTY "precompiled ${label}" TRUE)
      endif()
    endif()
    list(APPEND run -imacros "${WORK}/macros-${index}.h")
  endif()
  set_property(GLOBAL APPEND PROPERTY entered "${unit}")
  set(unit-${units}_label "${unit}" PARENT_SCOPE)
  set(unit-${units}_directory "${directory}" PARENT_SCOPE)
  set(unit-${units}_arguments ${run} "${source}" PARENT_SCOPE)
  math(EXPR units "${units} + 1")
  set(units ${units} PARENT_SCOPE)
endfunction()

# Runs the named jobs, as many at once as the machine has processors
# (execute_process starts its commands together), each with its error stream
# (the tree of -H) in a file of its own, <name>.txt.
function(run_jobs)
  cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
  set(jobs ${ARGN})
  set(failed)
  while(jobs)
    list(SUBLIST jobs 0 ${processors} batch)
    list(REMOVE_ITEM jobs ${batch})
    set(commands)
    foreach(job IN LISTS batch)
      list(APPEND commands COMMAND sh -c "cd \"$1\" && shift && exec \"$@\" 2>\"$0\""
           "${WORK}/${job}.txt" "${${job}_directory}" ${${job}_arguments})
    endforeach()
    execute_process(${commands} RESULTS_VARIABLE results)
    foreach(job result IN ZIP_LISTS batch results)
      if(NOT result EQUAL 0)
        file(READ "${WORK}/${job}.txt" output)
        list(APPEND failed "${${job}_label} does not preprocess:\n${output}")
      endif()
    endforeach()
  endwhile()
  if(failed)
    list(JOIN failed "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

# Judges every edge of the trees that the named jobs printed: a line of -H is
# a file, its dots its depth; it was entered by the last file one dot less
# deep (the job's own file at depth 0). An edge from a file that is not ours
# (a generated header, a system header) counts as one from the nearest file
# of ours above it, which reads what it reads; below a widget header nothing
# counts, as it is the fault. The files of ours entered are kept in `entered`.
function(read_trees)
  foreach(job IN LISTS ARGN)
    set(directory "${${job}_directory}")
    # Each depth's file of ours that answers for what is entered below it.
    set(owners "${${job}_label}")
    file(STRINGS "${WORK}/${job}.txt" lines REGEX "^\\.+ ")
    foreach(line IN LISTS lines)
      string(FIND "${line}" " " depth)
      math(EXPR start "${depth} + 1")
      string(SUBSTRING "${line}" ${start} -1 path)
      get_property(kind GLOBAL PROPERTY "kind ${directory} ${path}")
      if(NOT kind)
        kind_of("${path}" "${directory}" kind)
      endif()
      math(EXPR parent "${depth} - 1")
      list(GET owners ${parent} from)
      list(SUBLIST owners 0 ${depth} owners)
      if(kind MATCHES "^ours (.*)")
        set_property(GLOBAL APPEND PROPERTY entered "${CMAKE_MATCH_1}")
        list(APPEND owners "${CMAKE_MATCH_1}")
      elseif(kind MATCHES "^widget ")
        list(APPEND owners "-")
      else()
        list(APPEND owners "${from}")
      endif()
      if(NOT from STREQUAL "-")
        get_property(seen GLOBAL PROPERTY "edge ${from} ${kind}" SET)
        if(NOT seen)
          set_property(GLOBAL PROPERTY "edge ${from} ${kind}" TRUE)
          judge("${from}" "${kind}" fault)
          if(fault)
            set_property(GLOBAL APPEND PROPERTY faults "${fault}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# Preprocesses the units from `first` on, after the macros of any precompiled
# header they use that has none written yet, and judges their trees and those
# of the widget-free libraries' precompiled headers.
function(preprocess first)
  set(jobs)
  set(trees)
  list(LENGTH headers count)
  foreach(index RANGE ${count})
    if(index LESS count AND NOT EXISTS "${WORK}/macros-${index}.h")
      list(APPEND jobs macros-${index})
      get_property(precompiled GLOBAL PROPERTY "precompiled ${macros-${index}_label}" SET)
      if(precompiled)
        list(APPEND trees macros-${index})
      endif()
    endif()
  endforeach()
  if(jobs)
    run_jobs(${jobs})
  endif()
  set(jobs)
  while(first LESS units)
    list(APPEND jobs unit-${first})
    math(EXPR first "${first} + 1")
  endwhile()
  if(jobs)
    run_jobs(${jobs})
  endif()
  read_trees(${trees} ${jobs})
endfunction()

# The sources of SRC that COMMANDS compiles. Each entry is an object without
# nested braces; parsing them one by one is far quicker than asking the whole
# file for each.
file(READ "${COMMANDS}" json)
string(REGEX MATCHALL "{[^{}]*}" entries "${json}")
foreach(entry IN LISTS entries)
  string(JSON source GET "${entry}" file)
  string(JSON directory GET "${entry}" directory)
  kind_of("${source}" "${directory}" kind)
  if(NOT kind MATCHES "^ours (.*)")
    continue()
  endif()
  set(unit "${CMAKE_MATCH_1}")
  layer_is_widget_free("${unit}" widget_free)
  string(JSON command GET "${entry}" command)
  # The command of a source of each library reads the files no source enters,
  # and the other library's reads each widget-free header alone.
  if(NOT DEFINED library_${widget_free})
    set(library_${widget_free} "${directory}" "${command}")
  endif()
  if(widget_free OR NOT "${UNITS}" STREQUAL "widget-free")
    add_unit("${unit}" "${directory}" "${command}" "${source}")
  endif()
endforeach()
preprocess(0)

set(sources ${units})
get_property(entered GLOBAL PROPERTY entered)
# Adds `file` as a unit read by the command of a source of the widget-free
# library (`library` TRUE) or the other one (FALSE), when there is one.
macro(add_unit_of library file)
  if(DEFINED library_${library})
    list(GET library_${library} 0 directory)
    list(GET library_${library} 1 command)
    add_unit("${file}" "${directory}" "${command}" "${src_root}/${file}" ${ARGN})
  endif()
endmacro()
file(GLOB_RECURSE files RELATIVE "${src_root}" "${src_root}/*")
foreach(file IN LISTS files)
  layer_is_widget_free("${file}" widget_free)
  if(NOT file IN_LIST entered AND file MATCHES "\\.(h|hpp|hxx|hh|cpp|cc|cxx)$"
     AND (widget_free OR NOT "${UNITS}" STREQUAL "widget-free"))
    add_unit_of(${widget_free} "${file}")
  endif()
  if(widget_free AND file MATCHES "\\.(h|hpp|hxx|hh)$")
    add_unit_of(FALSE "${file}" alone)
  endif()
endforeach()
preprocess(${sources})
# A run that found no file of SRC to preprocess judged nothing: SRC or
# COMMANDS is not the build's.
if(units EQUAL 0)
  message(FATAL_ERROR "no file of ${SRC} is compiled by ${COMMANDS}: nothing was judged")
endif()

get_property(faults GLOBAL PROPERTY faults)
if(faults)
  list(SORT faults)
  # A blank in front keeps each fault on one line of the message.
  list(JOIN faults "\n " text)
  message(FATAL_ERROR "includes against the layers of src/ (src/layers.cmake):\n ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
