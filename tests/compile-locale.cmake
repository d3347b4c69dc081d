# Compiles one locale from the definitions of Debian's `locales` package into
# a folder of the build:  cmake -DLOCALE=de_DE -DOUT=<folder> -P compile-locale.cmake
# localedef may end with a non-zero status over mere warnings, so the result
# is judged by the files it leaves behind.
file(REMOVE_RECURSE ${OUT})
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND localedef -i ${LOCALE} -f UTF-8 ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
foreach(category LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY)
  if(NOT EXISTS ${OUT}/${category})
    file(REMOVE_RECURSE ${OUT})
    message(FATAL_ERROR "localedef could not compile ${LOCALE}.UTF-8 (status ${status}; is Debian's "
                        "locales package installed? scripts/setup installs it):\n${output}")
  endif()
endforeach()
