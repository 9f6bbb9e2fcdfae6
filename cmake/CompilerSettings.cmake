# How every Quorvel project compiles: the desktop build, the fuzzers and the
# WebAssembly page include this one file, so the catalogue they share is
# always the same C++ with the same warnings.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)

# The build type of a configuration that names none; each project says which.
function(quorvel_default_build_type type)
  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE ${type} PARENT_SCOPE)
  endif()
endfunction()
