# Fails when a file of the core, or of its tests, includes a header of a
# layer above its own: the libraries link one way, and an include pointing
# up would tie a lower layer to one above it long before a link fails.
#   cmake -DROOT=<repository> -P cmake/CheckLayers.cmake
# Includes are read as the code writes them, from core/ or desktop/
# ("measure/Fit.h", "window/HeaderUnit.h"); one without a folder ("Said.h")
# is a test's own.

# Each folder with the folders it may include from, itself first; where
# it lives (core/ or desktop/), for its sources and its tests' (tests/...).
set(layers support messages catalogue measure job package packagefile)
foreach(layer support messages catalogue measure job package)
  set(home_${layer} core)
endforeach()
set(home_packagefile desktop)
set(allowed_support support)
set(allowed_messages messages support)
set(allowed_catalogue catalogue messages support)
set(allowed_measure measure catalogue messages support)
set(allowed_job job measure catalogue messages support)
set(allowed_package package job measure catalogue messages support)
# The archive library's side, for the desktop only.
set(allowed_packagefile packagefile package job measure catalogue messages support)
# The window knows the catalogue, not measuring or the job.
set(outside window app)
set(home_window desktop)
set(home_app desktop)
set(refused_window measure job package packagefile)
set(refused_app measure job package packagefile)

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake: pass -DROOT=<repository>")
endif()

set(faults "")
function(scan folder)
  # A folder that moved would otherwise leave nothing to check, silently.
  if(NOT IS_DIRECTORY ${ROOT}/${folder})
    message(FATAL_ERROR "CheckLayers.cmake: no folder ${folder}")
  endif()
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" top "${line}")
      if(DEFINED allowed AND NOT top IN_LIST allowed AND top IN_LIST layers)
        list(APPEND faults "${file}: ${line}")
      elseif(DEFINED refused AND top IN_LIST refused)
        list(APPEND faults "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  set(allowed ${allowed_${layer}})
  scan(${home_${layer}}/${layer})
  scan(tests/${home_${layer}}/${layer})
endforeach()
unset(allowed)
foreach(folder IN LISTS outside)
  set(refused ${refused_${folder}})
  scan(${home_${folder}}/${folder})
  scan(tests/${home_${folder}}/${folder})
endforeach()

if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "Includes that point up a layer:\n  ${listed}")
endif()
message(STATUS "Every include of the core points down a layer or within it.")
