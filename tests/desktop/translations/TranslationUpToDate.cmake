# The committed translation holds every caption of the sources, each
# translated, and nothing else: lupdate run over the sources into a copy of it
# changes nothing, and no message is left unfinished. When this fails, run
# `cmake --build build --target update_translations`, translate what it marks
# unfinished and commit the .ts.
# Usage: cmake -DLUPDATE=... -DTS=... -DCOPY=... -DSOURCES=a|b -DINCLUDE=dir|dir
#              -DOPTIONS=o|p -P TranslationUpToDate.cmake
string(REPLACE "|" ";" SOURCES "${SOURCES}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
string(REPLACE "|" ";" INCLUDE "${INCLUDE}")
list(TRANSFORM INCLUDE PREPEND "-I;")
configure_file(${TS} ${COPY} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${INCLUDE} ${SOURCES} -ts ${COPY}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR errors)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}${errors}")
endif()

file(READ ${TS} committed)
file(READ ${COPY} refreshed)
set(failures "")
if(NOT committed STREQUAL refreshed)
  execute_process(COMMAND diff -u ${TS} ${COPY} OUTPUT_VARIABLE difference)
  string(APPEND failures "the sources' captions differ from ${TS}:\n${difference}\n")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[^/]*<translation type=\"unfinished\"" unfinished
       "${refreshed}")
if(unfinished)
  string(APPEND failures "untranslated: ${unfinished}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
