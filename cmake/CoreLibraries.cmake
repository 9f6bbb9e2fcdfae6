# The standard-C++ core, layer on layer, each linking only those below it:
# support <- messages; catalogue <- measure <- job <- package. The desktop
# build, the fuzzers and the page add them all with this one file.
foreach(dir support messages catalogue measure job package)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../core/${dir} ${CMAKE_BINARY_DIR}/core/${dir})
endforeach()
