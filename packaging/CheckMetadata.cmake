# Catches the slips the validators cannot see: a version bump without a
# release entry, a desktop entry, launchable or icon name that no longer
# match the application id the files are installed under, and a text added in
# English alone.
# Usage: cmake -DMETAINFO=... -DDESKTOP=... -DVERSION=... -DAPP_ID=... -P CheckMetadata.cmake
file(READ "${METAINFO}" metainfo)
file(READ "${DESKTOP}" desktop)
set(failures "")

string(REGEX MATCH "<release[^>]*version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND failures "the newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}\n")
endif()

string(REGEX MATCH "<id>([^<]*)</id>" id "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL APP_ID)
  string(APPEND failures "the metainfo id is '${CMAKE_MATCH_1}', expected ${APP_ID}\n")
endif()

string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" launchable "${metainfo}")
get_filename_component(desktop_name "${DESKTOP}" NAME)
if(NOT CMAKE_MATCH_1 STREQUAL desktop_name)
  string(APPEND failures "the launchable is '${CMAKE_MATCH_1}', the desktop entry ${desktop_name}\n")
endif()

string(REGEX MATCH "\nIcon=([^\n]*)" icon "${desktop}")
if(NOT CMAKE_MATCH_1 STREQUAL APP_ID)
  string(APPEND failures "the desktop entry's icon is '${CMAKE_MATCH_1}', expected ${APP_ID}\n")
endif()

# Korean users read the software centre and the menu in Korean: every
# paragraph and list item has a Korean twin, and so has every translatable
# key of the desktop entry.
foreach(element p li)
  string(REGEX MATCHALL "<${element}>" english "${metainfo}")
  string(REGEX MATCHALL "<${element} xml:lang=\"ko\">" korean "${metainfo}")
  list(LENGTH english english_count)
  list(LENGTH korean korean_count)
  if(NOT english_count EQUAL korean_count)
    string(APPEND failures "the metainfo has ${english_count} <${element}> in English, "
                           "${korean_count} in Korean\n")
  endif()
endforeach()
string(REGEX MATCHALL "<summary xml:lang=\"ko\">" korean_summary "${metainfo}")
if(NOT korean_summary)
  string(APPEND failures "the metainfo has no Korean summary\n")
endif()
foreach(key Name GenericName Comment Keywords)
  if(desktop MATCHES "\n${key}=" AND NOT desktop MATCHES "\n${key}\\[ko\\]=")
    string(APPEND failures "the desktop entry has ${key} but no ${key}[ko]\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
