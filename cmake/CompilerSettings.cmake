# The language and warnings every Quorvel project compiles with: the desktop
# build, the fuzzers and the WebAssembly page include this one file, so the
# catalogue they share is always the same C++.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
