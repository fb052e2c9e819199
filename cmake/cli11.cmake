# CLI11 for leadergen and the tests of its argument readers (a global target). It is
# header-only, so the cross build takes the host's copy (Debian libcli11-dev) as it is. Only its own folder is made visible: the host's include folder
# also holds the host's C library headers, which must never stand in for the target's.
if(TARGET CLI11::CLI11)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  find_path(LEADERS_CLI11_HOST_INCLUDE CLI/CLI.hpp PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(cli11_view ${CMAKE_BINARY_DIR}/cli11-include)
  file(MAKE_DIRECTORY ${cli11_view})
  file(CREATE_LINK ${LEADERS_CLI11_HOST_INCLUDE}/CLI ${cli11_view}/CLI SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${cli11_view})
else()
  find_package(CLI11 CONFIG REQUIRED GLOBAL)
endif()
