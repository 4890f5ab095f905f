# Helpers shared by every folder's build file.

# jex_test(NAME SOURCES... LIBS ...): a GoogleTest binary registered with CTest, linked
# with the shared test library testing/. Test binaries stay out of the program directory.
function(jex_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} jex_testing GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    JEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" JEX_PROGRAM_DIR="${JEX_PROGRAM_DIR}")
  # Parameterised tests are named by their name generators, not by dumps of their values.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
