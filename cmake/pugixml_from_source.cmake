# pugixml for the cross build, compiled from Debian's source of the same release the
# Linux build links (scripts/install-deps.sh windows unpacks it into .cache/).
set(LEADERS_PUGIXML_SOURCE_DIR "${PROJECT_SOURCE_DIR}/.cache/debian-sources/pugixml/src"
    CACHE PATH "Folder holding pugixml.cpp and pugixml.hpp for the cross build")
if(NOT EXISTS "${LEADERS_PUGIXML_SOURCE_DIR}/pugixml.cpp")
  message(FATAL_ERROR "pugixml's source is not in ${LEADERS_PUGIXML_SOURCE_DIR}: "
                      "run scripts/install-deps.sh windows")
endif()
add_library(pugixml STATIC "${LEADERS_PUGIXML_SOURCE_DIR}/pugixml.cpp")
add_library(pugixml::pugixml ALIAS pugixml)
target_include_directories(pugixml SYSTEM PUBLIC "${LEADERS_PUGIXML_SOURCE_DIR}")
target_compile_options(pugixml PRIVATE -w)  # its own warnings are not ours to fix
