# The Windows side of the full generator's platform lookups (the program's own folder, its
# file version and the spelling of its music folder). The cross build compiles
# and tests them even without the GUI.
add_library(marvexplatform_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/file_version_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_folder_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_folder_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_path_windows.cpp
)
target_include_directories(marvexplatform_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(marvexplatform_windows PUBLIC version PRIVATE leaders_warnings)
