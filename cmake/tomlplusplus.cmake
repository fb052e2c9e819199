# toml++ for the settings files, header-only on every platform (a global target): Debian's
# own CMake package points at a shared library, which the cross build has no copy of. Only
# its own folder is made visible, as for CLI11: the host's include folder also holds the
# host's C library headers, which must never stand in for the target's.
if(TARGET leaders_tomlplusplus)
  return()
endif()
find_path(LEADERS_TOMLPLUSPLUS_HOST_INCLUDE toml++/toml.h PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(tomlplusplus_view ${CMAKE_BINARY_DIR}/tomlplusplus-include)
file(MAKE_DIRECTORY ${tomlplusplus_view})
file(CREATE_LINK ${LEADERS_TOMLPLUSPLUS_HOST_INCLUDE}/toml++ ${tomlplusplus_view}/toml++ SYMBOLIC)
add_library(leaders_tomlplusplus INTERFACE IMPORTED GLOBAL)
set_target_properties(leaders_tomlplusplus PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${tomlplusplus_view}
  INTERFACE_COMPILE_DEFINITIONS "TOML_HEADER_ONLY=1;TOML_ENABLE_FORMATTERS=1")
