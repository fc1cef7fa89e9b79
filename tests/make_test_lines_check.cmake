# `make test` shows ctest's output through tools/ctest_lines.awk: a recorded
# ctest output with passed, skipped, failed, aborted and timed-out tests gives
# one line of at most 80 columns per test (a tab counted as 8), the output of a
# failed test unchanged, and the pass summary last.
execute_process(COMMAND awk -f ${SOURCE_DIR}/tools/ctest_lines.awk ${FIXTURES}/make_test/ctest_output.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE actual ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "awk failed (${status}): ${errors}")
endif()
file(READ ${FIXTURES}/make_test/ctest_output.expected expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${OUT_FILE} "${actual}")
  message(FATAL_ERROR "the fitted output differs from ${FIXTURES}/make_test/ctest_output.expected; "
                      "it is written to ${OUT_FILE}")
endif()
