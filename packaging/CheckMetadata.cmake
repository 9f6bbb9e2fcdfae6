# Catches the slips the validators cannot see: a version bump without a
# release entry, and a desktop entry, launchable or icon name that no longer
# match the application id the files are installed under.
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

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
