# The full generator's tools: the music definition builder, the settings transfer dialog
# and the XML probe. Included from marvex/CMakeLists.txt.
find_package(pugixml REQUIRED)

# Everything that needs no toolkit: the game install lookup, song.txt, the probe's files.
add_library(marvextools STATIC
  ${CMAKE_CURRENT_LIST_DIR}/music/initial_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/song_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/song_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/wine_install.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/wine_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/probe_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/probe_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/xml_probe.cpp
)
# The game install lookup: one definition per platform behind platform/game_install.h.
if(WIN32)
  target_link_libraries(marvextools PUBLIC marvexplatform_windows)
else()
  target_sources(marvextools PRIVATE ${CMAKE_CURRENT_LIST_DIR}/platform/game_install_wine.cpp)
endif()
target_include_directories(marvextools PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(marvextools PUBLIC leadercore PRIVATE pugixml::pugixml leaders_warnings)
