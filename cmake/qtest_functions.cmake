# Run after a QTest suite is built: asks it for its test functions (-functions) and writes a
# CTest file with one test NAME.FUNCTION for each, so that CTest runs them side by side and
# each one's needs (memory, locks) are its own.
#   -D TEST_EXECUTABLE=...  the suite
#   -D NAME=...             the CTest name of the suite, the prefix of each test
#   -D OUTPUT=...           the CTest file to write
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          "${TEST_EXECUTABLE}" -functions
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} -functions failed (${status}): ${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
set(content "set(velk_suite_tests)\n")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  string(APPEND content "add_test([==[${NAME}.${function}]==] [==[${TEST_EXECUTABLE}]==] ${function})\n"
                        "list(APPEND velk_suite_tests [==[${NAME}.${function}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
