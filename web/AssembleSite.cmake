# Writes the static page into SITE: the page's own files, the WebAssembly
# module, the pictures the catalogue can show (copied from the committed
# assets), the icons, and a service worker whose cache is named after a hash
# of everything else, so that any change to the page makes a new cache.
#   cmake -DNODE= -DPICTURE_LIST= -DMODULE_JS= -DPAGE= -DASSETS= -DSITE= -P AssembleSite.cmake
foreach(var NODE PICTURE_LIST MODULE_JS PAGE ASSETS SITE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "AssembleSite.cmake needs -D${var}=")
  endif()
endforeach()

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

file(GLOB page_files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM page_files sw.js.in)
foreach(file IN LISTS page_files)
  file(COPY ${PAGE}/${file} DESTINATION ${SITE})
endforeach()

get_filename_component(module_dir ${MODULE_JS} DIRECTORY)
get_filename_component(module_name ${MODULE_JS} NAME_WE)
file(COPY ${MODULE_JS} ${module_dir}/${module_name}.wasm DESTINATION ${SITE})

execute_process(COMMAND ${NODE} ${PICTURE_LIST}
                OUTPUT_VARIABLE pictures RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PICTURE_LIST} failed: ${status}")
endif()
string(REPLACE "\n" ";" pictures "${pictures}")
list(FILTER pictures EXCLUDE REGEX "^$")
list(APPEND pictures icons/quorvel-32.png icons/quorvel-192.png icons/quorvel-512.png)
foreach(picture IN LISTS pictures)
  if(NOT EXISTS ${ASSETS}/${picture})
    message(FATAL_ERROR "The page needs ${picture}, which is not under ${ASSETS}")
  endif()
  get_filename_component(folder ${SITE}/${picture} DIRECTORY)
  file(COPY ${ASSETS}/${picture} DESTINATION ${folder})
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
