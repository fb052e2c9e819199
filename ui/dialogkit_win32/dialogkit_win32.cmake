# The Win32 backend of dialogkit, the only GUI code that includes <windows.h>. Included
# from ui/CMakeLists.txt in the Windows build.
add_library(dialogkit_win32 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_routing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry_user_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/template_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface_reading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface_ranges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_surface_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_toolkit.cpp
)
# Wide-character calls throughout; the platform's min/max macros would hide std's; the
# oldest Windows with every control style used here.
target_compile_definitions(dialogkit_win32 PUBLIC UNICODE _UNICODE NOMINMAX
                           _WIN32_WINNT=0x0601 WINVER=0x0601)
target_link_libraries(dialogkit_win32 PUBLIC dialogkit comctl32 comdlg32 shell32 ole32 gdi32 advapi32
                      PRIVATE leaders_warnings)

if(LEADERS_BUILD_TESTS)
  # The real windows behind a surface, for tests; no program links this.
  add_library(dialogkit_win32_test_access STATIC ${CMAKE_CURRENT_LIST_DIR}/test_access.cpp)
  target_link_libraries(dialogkit_win32_test_access PUBLIC dialogkit_win32
                        PRIVATE leaders_warnings)

  # Input helpers that send the platform's own messages, with the recorders.
  add_library(dialogkit_win32_testing STATIC
    ${dialogkit_testing_dir}/win32_dialog_input.cpp
    ${dialogkit_testing_dir}/win32_assistive_reader.cpp
    ${dialogkit_testing_dir}/win32_input.cpp
    ${dialogkit_testing_dir}/win32_list_reading.cpp
    ${dialogkit_testing_dir}/win32_text_room.cpp)
  # backend_services.h of this backend, for the dialog tests that run on both.
  target_include_directories(dialogkit_win32_testing PUBLIC
                             ${dialogkit_testing_dir}/win32)
  target_link_libraries(dialogkit_win32_testing PUBLIC dialogkit_recorders
                        dialogkit_win32_test_access PRIVATE leaders_warnings)

  # Window pictures as PNG files, for the render programs.
  add_library(dialogkit_win32_pictures STATIC ${dialogkit_testing_dir}/png_file.cpp
                                              ${dialogkit_testing_dir}/win32_picture.cpp)
  target_link_libraries(dialogkit_win32_pictures PUBLIC dialogkit_win32_testing gdi32
                        PRIVATE leaders_warnings)
endif()
