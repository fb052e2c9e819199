# ctest names of parameterised cases. CMake names a case by its parameter as GoogleTest
# prints it, which reads well for a case numbered by its index ("/1040" from a printer)
# but not for a case its suite names: there it keeps GoogleTest's whole comment, for a
# struct without a printer the bytes of the object ("/Email  # GetParam() = 80-byte
# object <71-B6 ...>"). Discovery runs through gtest_named_cases.cmake, which leaves a
# named case its name alone.
set(cmake_discovery_script "${_GOOGLETEST_DISCOVER_TESTS_SCRIPT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/gtest_named_cases.cmake.in
               ${CMAKE_BINARY_DIR}/gtest_named_cases.cmake @ONLY)
set(_GOOGLETEST_DISCOVER_TESTS_SCRIPT ${CMAKE_BINARY_DIR}/gtest_named_cases.cmake)
