# The layers of src/, read by src/CMakeLists.txt (which builds the widget-free
# ones into a library of their own) and by the include check
# (tests/include-direction.cmake).
#
# Folders depend downwards: a folder includes the folders listed for it. A
# window folder (practice, twoplayer, help, tutorial, guide, shell) includes
# the folders below every window, its own files and, of another window
# folder, only the entry header through which it opens that folder's window.
set(layer_below_platform platform)
set(layer_below_state platform state)
set(layer_below_generators platform state generators)
set(layer_below_rules platform state rules)
set(layer_below_presentation platform state rules presentation)
set(layer_below_window platform state generators rules presentation)
set(layer_entry_headers guide/Guides.h help/HelpPages.h tutorial/Tutorial.h twoplayer/Window2.h practice/Practice.h
                        shell/InfoBox.h shell/QuitDialogs.h)
# The program's main, its start-up and the menu handlers stand above every
# window and include what they open.
set(layer_top main.cpp shell/App.cpp shell/Startup.cpp)

# The widget-free layers: these folders, and the platform's files that have no
# widget in them. They include nothing else of ours, and of Qt nothing of the
# modules below.
set(layer_widget_free state generators rules)
set(layer_widget_free_platform platform/numbers.h platform/numbers.cpp platform/text.h platform/seams.h
                               platform/seams.cpp platform/keys.h platform/keys.cpp)
set(layer_widget_modules QtWidgets QtGui QtPrintSupport QtSvg)

# Whether a file (its path below src/) is one of the widget-free layers.
function(layer_is_widget_free file out)
  string(FIND "${file}" "/" slash)
  string(SUBSTRING "${file}" 0 ${slash} folder)
  if((slash GREATER 0 AND folder IN_LIST layer_widget_free) OR file IN_LIST layer_widget_free_platform)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
