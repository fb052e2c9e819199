# The test suite of the Windows cross build: GoogleTest compiled for the target from the
# sources Debian ships, and every test program run under Wine in a prefix of its own
# inside the build folder, so a run never touches the user's ~/.wine.

set(LEADERS_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources to build for the target (Debian package googletest)")
if(NOT EXISTS ${LEADERS_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${LEADERS_GTEST_SOURCE_DIR}: "
                      "install them with scripts/install-deps.sh windows")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "Part of our build, not installed" FORCE)
add_subdirectory(${LEADERS_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Debian keeps wine64 and wineserver outside PATH.
find_program(LEADERS_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(LEADERS_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(LEADERS_XVFB NAMES Xvfb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(LEADERS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)

# Every program under Wine shares one wineserver, and a window one test program activates
# would take the keyboard focus from the windows of every other. So each test that shows
# windows runs on a Wine desktop and an X display of its own, one of a number of slots that
# ctest hands out (RESOURCE_GROUPS ${LEADERS_WINE_DESKTOP}, the test preset's resource
# file); the session script starts the displays and holds the desktops open.
cmake_host_system_information(RESULT leaders_logical_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(LEADERS_WINE_DESKTOPS ${leaders_logical_cores} CACHE STRING
    "Window tests under Wine at a time, each on a desktop and display of its own")
set(LEADERS_WINE_DESKTOP wine_desktop:1)
set(leaders_wine_desktop_slots "")
math(EXPR leaders_last_wine_desktop "${LEADERS_WINE_DESKTOPS} - 1")
foreach(slot RANGE ${leaders_last_wine_desktop})
  if(slot GREATER 0)
    string(APPEND leaders_wine_desktop_slots ", ")
  endif()
  string(APPEND leaders_wine_desktop_slots "{\"id\": \"${slot}\", \"slots\": 1}")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/wine-desktops.json
     "{\"version\": {\"major\": 1, \"minor\": 0},\n"
     " \"local\": [{\"wine_desktop\": [${leaders_wine_desktop_slots}]}]}\n")
add_executable(wine_desktop_runner
               ${PROJECT_SOURCE_DIR}/tests/support/wine_desktop/wine_desktop_runner.cpp)
target_link_libraries(wine_desktop_runner PRIVATE leaders_warnings)
set_target_properties(wine_desktop_runner PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(LEADERS_WINE_DESKTOP_RUNNER ${CMAKE_BINARY_DIR}/wine_desktop_runner.exe)

# Every test program runs in a virtual X display that the session script starts (the
# dialog programs' windows need one), a window test in its slot's; without a session there
# is none.
set(LEADERS_WINE_DISPLAY_FILE ${CMAKE_BINARY_DIR}/wine-display)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# Listing the tests means running the program; that waits for ctest, where Wine runs.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Wine's server and services keep the pipes of whoever started them open, so ctest would
# wait for them forever: the session script starts a persistent server and makes the
# first call outside ctest, and stops the server afterwards.
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-session.sh.in ${CMAKE_BINARY_DIR}/wine-session.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
