# Debian's hardening flags for the Linux release build, as dpkg-buildflags gives them to
# every package of the distribution: fortified libc calls (_FORTIFY_SOURCE), the stack
# protector, format-string checks, a read-only relocation table bound at start (relro, now);
# GCC on Debian makes position-independent executables by default. The optimisation and
# debug flags stay the build type's. A build without dpkg-buildflags is built without them.
find_program(LEADERS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LEADERS_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
  return()
endif()

function(leaders_debian_buildflags kind out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "DEB_${kind}_MAINT_STRIP=-g -O2" ${LEADERS_DPKG_BUILDFLAGS} --get ${kind}
    # dpkg-buildflags maps the folder it runs in to "." in file names it records.
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out_var} "${flags}" PARENT_SCOPE)
endfunction()

leaders_debian_buildflags(CPPFLAGS hardening_cppflags)
leaders_debian_buildflags(CXXFLAGS hardening_cxxflags)
leaders_debian_buildflags(LDFLAGS hardening_ldflags)
# The build folder is mapped too, so that a second build elsewhere records the same names
# (and gives the same build ID): GCC applies the last matching map first.
string(APPEND CMAKE_CXX_FLAGS
       " ${hardening_cppflags} ${hardening_cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${hardening_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${hardening_ldflags}")
message(STATUS "Debian hardening flags: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
