# quorvel_add_test(<name>
#                  [SOURCES <file>...]      program sources; <name>.cpp when none are given
#                  [LIBRARIES <target>...]  what the program links
#                  [PROGRAM <target>]       run this test program again instead of building one
#                  [COMMAND <arg>...]       run a script instead of building a program
#                  [ENVIRONMENT <var=value>...]
#                  [TIMEOUT <seconds>]
#                  [COST <seconds>]         about how long it runs on two cores, for
#                                           the long ones: ctest -j starts them first,
#                                           rather than last beside nothing
#                  [GTEST]                  a GoogleTest program: every test case becomes a test;
#                                           in a sanitizer build the program is one test
#                                           that runs every case
#                  [OWN_DISPLAY]            the test gives the program a display of its own
#                                           (a private X server) or none at all
#                  [RUNS_NOTHING_BUILT])    the test runs nothing this build compiled: it
#                                           reads the sources with the system's tools, so
#                                           a sanitizer build, which would run it unchanged,
#                                           leaves it to the normal build
#
# Every other test runs on Qt's offscreen platform, so that no test opens a
# window on the developer's desktop.
include(GoogleTest)

function(quorvel_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST;OWN_DISPLAY;RUNS_NOTHING_BUILT" "PROGRAM;TIMEOUT;COST"
                        "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvel_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_RUNS_NOTHING_BUILT)
    if(arg_SOURCES OR arg_LIBRARIES OR arg_PROGRAM OR NOT arg_COMMAND)
      message(FATAL_ERROR "quorvel_add_test(${name}): RUNS_NOTHING_BUILT needs a COMMAND "
                          "and no program of ours")
    endif()
    if(QUORVEL_SANITIZE)
      return()
    endif()
  endif()

  if(arg_COMMAND)
    set(command ${arg_COMMAND})
  elseif(arg_PROGRAM)
    set(command ${arg_PROGRAM})
  else()
    if(NOT arg_SOURCES)
      set(arg_SOURCES ${name}.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    set(command ${name})
  endif()

  # A sanitized process takes a tenth of a second to start and to look for
  # leaks at its end, longer than most cases take: there the program runs
  # every case in one process, and a failure names the case in the output.
  if(arg_GTEST AND NOT QUORVEL_SANITIZE)
    gtest_discover_tests(${name})
    return()
  endif()

  add_test(NAME ${name} COMMAND ${command})
  set(environment ${arg_ENVIRONMENT})
  if(NOT arg_OWN_DISPLAY)
    list(PREPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_COST)
    set_tests_properties(${name} PROPERTIES COST ${arg_COST})
  endif()
endfunction()
