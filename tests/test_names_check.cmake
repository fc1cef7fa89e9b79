# Every parameterised test has a name of its own (a name generator), so that a
# ctest line says which case it is: no test name ends in a bare index ("/3")
# or carries its parameter's printed bytes ("GetParam() = 64-byte object").
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(unnamed "")
foreach(line ${lines})
  if(line MATCHES "Test +#[0-9]+: " AND (line MATCHES "/[0-9]+$" OR line MATCHES "GetParam"))
    string(REGEX REPLACE "^.*Test +#[0-9]+: " "" name "${line}")
    string(APPEND unnamed "\n  ${name}")
  endif()
endforeach()
if(NOT unnamed STREQUAL "")
  message(FATAL_ERROR "parameterised tests without a name generator:${unnamed}")
endif()
