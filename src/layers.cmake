# The layers of src/, read by src/CMakeLists.txt (which builds the widget-free
# ones into a library of their own) and by the include check
# (tests/include-direction.cmake).
#
# Folders depend downwards: a folder includes the folders listed for it. A
# window folder (practice, twoplayer, help, tutorial, guide, shell) includes
# the folders below every window, its own files and, of another window
# folder, only the entry header through which it opens that folder's window.
set(layer_below_base base)
set(layer_below_platform base platform)
set(layer_below_state base state)
set(layer_below_generators base state generators)
set(layer_below_rules base state rules)
set(layer_below_presentation base platform state rules presentation)
set(layer_below_window base platform state generators rules presentation)
set(layer_entry_headers guide/Guides.h help/HelpPages.h tutorial/Tutorial.h twoplayer/Window2.h practice/Practice.h
                        shell/InfoBox.h shell/QuitDialogs.h)
# The program's main, its start-up and the menu handlers stand above every
# window and include what they open.
set(layer_top main.cpp shell/App.cpp shell/Startup.cpp)

# The widget-free layers. They include nothing else of ours, and of Qt nothing
# of the modules below.
set(layer_widget_free base state generators rules)
set(layer_widget_modules QtWidgets QtGui QtPrintSupport QtSvg)

# Whether a file (its path below src/) is one of the widget-free layers.
function(layer_is_widget_free file out)
  string(FIND "${file}" "/" slash)
  string(SUBSTRING "${file}" 0 ${slash} folder)
  if(slash GREATER 0 AND folder IN_LIST layer_widget_free)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
