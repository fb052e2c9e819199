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

# Every test program runs in a virtual X display that the session script starts (the
# dialog programs' windows need one); without a session there is none.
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

# Every program under Wine shares one display and one wineserver, so a window one test
# program activates takes the keyboard focus from the windows of every other: the tests
# that show windows hold this lock and run one at a time.
set(LEADERS_WINE_WINDOW_LOCK wine_window_focus)
