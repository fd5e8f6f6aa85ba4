# The user guide in a data folder (built or installed), with every picture it
# shows.
#   cmake -DFOLDER=<the data folder> -P help_beside_program.cmake
set(guide ${FOLDER}/documentation.htm)
if(NOT EXISTS ${guide})
  message(FATAL_ERROR "no documentation.htm in the data folder ${FOLDER}")
endif()
file(READ ${guide} text)
string(REGEX MATCHALL "src=\"[^\"]+\"" sources "${text}")
list(LENGTH sources count)
if(count LESS 7)
  message(FATAL_ERROR "the guide shows ${count} pictures; every page, the preview and About")
endif()
foreach(source ${sources})
  string(REGEX REPLACE "src=\"([^\"]+)\"" "\\1" picture "${source}")
  if(NOT EXISTS ${FOLDER}/${picture})
    message(FATAL_ERROR "the guide shows ${picture}, which is not in ${FOLDER}")
  endif()
endforeach()
