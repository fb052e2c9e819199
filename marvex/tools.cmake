# The full generator's tools: the music definition builder, the settings transfer dialog
# and the XML probe. Included from marvex/CMakeLists.txt.
if(WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/pugixml_from_source.cmake)
else()
  find_package(pugixml REQUIRED)
endif()

# Everything that needs no toolkit: song.txt, the probe's files.
add_library(marvextools STATIC
  ${CMAKE_CURRENT_LIST_DIR}/music/initial_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/song_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/song_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/probe_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/probe_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/well_formed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_probe/xml_probe.cpp
)
# The program folder and the music folder: one definition per platform behind
# platform/program_folder.h and platform/music_folder.h.
if(WIN32)
  target_link_libraries(marvextools PUBLIC marvexplatform_windows)
else()
  target_sources(marvextools PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/platform/music_folder_wine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/program_folder_linux.cpp)
endif()
target_include_directories(marvextools PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The warnings take their words from dialogkit's message registry.
target_link_libraries(marvextools PUBLIC gameinstall leadercore runview PRIVATE dialogkit
                      pugixml::pugixml leaders_warnings)

# The tools' dialogs and their menu commands, on dialogkit's neutral surface (no Qt), all in
# tool_dialogs/; music/ beside this file holds the music builder's toolkit-free half.
add_library(marvextooldialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/music/music_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/music/music_files_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/music/music_files_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/settings_transfer/settings_refusal_reason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/settings_transfer/settings_transfer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/settings_transfer/settings_transfer_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/settings_transfer/settings_transfer_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs/tool_commands.cpp
)
# Its headers are included by their folder and name ("music/music_command.h").
target_include_directories(marvextooldialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR}/tool_dialogs)
target_link_libraries(marvextooldialogs PUBLIC marvextools marvexui dialogkit leadercatalog
                      PRIVATE leaders_warnings)
