# A program's texts in Korean: quorvel_add_translation(<target> <ts file>
# <sources>...) compiles the .ts into <target> as :/i18n/<ts name>.qm, and
# `cmake --build build --target update_translations` refreshes the .ts from
# exactly those sources (then translate what it marks unfinished and commit
# it). Without line numbers the committed file changes only when a text does.
# The test that each .ts is up to date reads the same files and options from
# the target (tests/desktop/translations).
set(QUORVEL_LUPDATE_OPTIONS -locations none -no-obsolete)

function(quorvel_add_translation target ts_file)
  set(sources ${ARGN})
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  qt_add_translations(${target} TS_FILES ${ts_file} SOURCES ${sources}
                      LUPDATE_OPTIONS ${QUORVEL_LUPDATE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY quorvel_translated_targets ${target})
  set_target_properties(${target} PROPERTIES quorvel_ts_file "${ts_file}"
                                             quorvel_translated_sources "${sources}")
endfunction()
