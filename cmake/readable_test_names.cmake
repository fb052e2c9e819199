# Every parameterised suite names its cases (a name generator), so ctest takes the names
# GoogleTest lists. CMake's "pretty values" would otherwise append each parameter as
# GoogleTest prints it, for a struct the bytes of the object, to every case's name.
function(gtest_discover_tests)
  _gtest_discover_tests(${ARGV} NO_PRETTY_VALUES)
endfunction()
