# Writes the static page into SITE: the page's own files, the library it
# ships from npm (NODE_MODULES, installed from the page's lockfile), the
# WebAssembly module, the pictures the catalogue can show (copied from the committed
# assets), the icons, and a service worker whose cache is named after a hash
# of everything else, so that any change to the page makes a new cache.
# The page's languages are checked first (CHECK_STRINGS): a text missing from
# one of them stops the build.
#   cmake -DNODE= -DCONVERT= -DPICTURE_LIST= -DMODULE_JS= -DCHECK_STRINGS= -DPAGE= -DASSETS= -DSITE=
#         -DNODE_MODULES=
#         -P AssembleSite.cmake
cmake_policy(VERSION 3.25)

foreach(var NODE CONVERT PICTURE_LIST MODULE_JS CHECK_STRINGS PAGE ASSETS SITE NODE_MODULES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "AssembleSite.cmake needs -D${var}=")
  endif()
endforeach()

execute_process(COMMAND ${NODE} ${CHECK_STRINGS} ${PAGE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The page's languages disagree (see above)")
endif()

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

function(run_picture_list out)
  execute_process(COMMAND ${NODE} ${PICTURE_LIST} ${ARGN}
                  OUTPUT_VARIABLE lines RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PICTURE_LIST} ${ARGN} failed: ${status}")
  endif()
  string(REPLACE "\n" ";" lines "${lines}")
  list(FILTER lines EXCLUDE REGEX "^$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The pictures the page opens with are in its markup, so the browser asks
# for them first and shows them as soon as they arrive: the photograph is
# the largest thing on the first screen, and a phone shows it long before the
# module could name it. The script later sets the same files again.
run_picture_list(first --first)
set(TYPE_PICTURE "")
set(SIZE_PICTURE "")
foreach(entry IN LISTS first)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 element)
  list(GET entry 1 file)
  list(GET entry 2 file2x)
  if(element STREQUAL "type-picture")
    set(TYPE_PICTURE " src=\"${file}\" srcset=\"${file2x} 2x\"")
  elseif(element STREQUAL "size-picture")
    set(SIZE_PICTURE " src=\"${file}\" srcset=\"${file2x} 2x\"")
  else()
    message(FATAL_ERROR "${PICTURE_LIST} --first names no picture of the page: ${element}")
  endif()
endforeach()

file(GLOB page_files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM page_files sw.js.in index.html)
foreach(file IN LISTS page_files)
  file(COPY ${PAGE}/${file} DESTINATION ${SITE})
endforeach()
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)

# fflate, for the package worker: its browser build is one ES module with no
# imports of its own, so it is served as it is, with its licence beside it.
configure_file(${NODE_MODULES}/fflate/esm/browser.js ${SITE}/lib/fflate.js COPYONLY)
configure_file(${NODE_MODULES}/fflate/LICENSE ${SITE}/lib/fflate-LICENSE.txt COPYONLY)

get_filename_component(module_dir ${MODULE_JS} DIRECTORY)
get_filename_component(module_name ${MODULE_JS} NAME_WE)
file(COPY ${MODULE_JS} ${module_dir}/${module_name}.wasm DESTINATION ${SITE})

# The drawings are copied as committed: their mask marks the ground, which
# the page shows white, as the window does. The photographs become JPEG:
# their mask is a colour key whose few masked pixels (the ones that happened
# to match the key colour) would speckle the picture on the page, and as
# photographs they are a sixth of the PNG's size, which a phone on a building
# site feels on the first visit and in its cache. At quality 80 the first
# screen's photograph is 17% lighter than at 85 (30 against 36 KB), with no
# difference to be seen side by side: it is the first screen's largest
# element, so a phone on a weak signal shows the page that much sooner.
run_picture_list(pictures)
foreach(icon quorvel-32 quorvel-192 quorvel-512)
  list(APPEND pictures "icons/${icon}.png icons/${icon}.png")
endforeach()
foreach(entry IN LISTS pictures)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 asset)
  list(GET entry 1 page)
  if(NOT EXISTS ${ASSETS}/${asset})
    message(FATAL_ERROR "The page needs ${asset}, which is not under ${ASSETS}")
  endif()
  get_filename_component(folder ${SITE}/${page} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(asset STREQUAL page)
    file(COPY ${ASSETS}/${asset} DESTINATION ${folder})
  else()
    # -strip drops the time stamps, so the same pictures make the same cache name.
    execute_process(COMMAND ${CONVERT} ${ASSETS}/${asset} -alpha off -strip
                            -quality 80 -sampling-factor 4:2:0 ${SITE}/${page}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "Cannot convert ${asset} to ${page}: ${status}")
    endif()
  endif()
endforeach()

# Every file but the worker itself, in a fixed order; the page's address
# stands for index.html.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digest_input "")
set(file_list "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest_input "${file} ${hash}\n")
  string(APPEND file_list ",\n  \"${file}\"")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 VERSION)
set(FILES "[\n  ${file_list}\n]")
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)
