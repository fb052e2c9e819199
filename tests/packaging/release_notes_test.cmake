# NEWS.md read as cmake/release_notes.cmake reads it, on a fixture of two releases: the
# newest release's date and start of day in seconds, and the Debian changelog of both
# releases, word for word as dpkg reads it.
# Usage: cmake -DSOURCE_DIR=<tree> -DFIXTURE=<folder> -DOUT=<folder> -P release_notes_test.cmake
set(PROJECT_SOURCE_DIR ${FIXTURE})
set(PROJECT_VERSION 2.0.0.1)
set(LEADERS_MAKER_NAME "Mod Team")
set(LEADERS_MAKER_EMAIL "team@example.invalid")
include(${SOURCE_DIR}/cmake/release_notes.cmake)

if(NOT LEADERS_RELEASE_DATE STREQUAL "2028-03-01")
  message(FATAL_ERROR "release date ${LEADERS_RELEASE_DATE}, not 2028-03-01")
endif()
# date -u -d 2028-03-01 +%s
if(NOT LEADERS_RELEASE_EPOCH EQUAL 1835481600)
  message(FATAL_ERROR "release epoch ${LEADERS_RELEASE_EPOCH}, not 1835481600")
endif()

leaders_debian_changelog(marvex ${OUT}/changelog)
file(READ ${OUT}/changelog made)
file(READ ${FIXTURE}/changelog expected)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "the changelog reads\n${made}\ninstead of\n${expected}")
endif()
# Each entry's time as dpkg reads it: date -u -d 2028-03-01 +%s and date -u -d 2027-01-31 +%s.
execute_process(COMMAND dpkg-parsechangelog --file ${OUT}/changelog --format rfc822 --all
                        --show-field Timestamp
                OUTPUT_VARIABLE times ERROR_VARIABLE complaints RESULT_VARIABLE status)
string(REGEX REPLACE "[ \n]+" " " times "${times}")
string(STRIP "${times}" times)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "" OR NOT times STREQUAL "1835481600 1801353600")
  message(FATAL_ERROR "dpkg reads the changelog otherwise (${status}): ${complaints} ${times}")
endif()
message(STATUS "release_notes_test: NEWS.md gives the release date and the Debian changelog")
