# Read by CTest (the test folder's TEST_INCLUDE_FILES): one test soak.W for each window W that the
# built soak lists, with SOAK_EXECUTABLE and SOAK_FOLDER set by the file that includes this one.
if(NOT EXISTS "${SOAK_EXECUTABLE}")
  add_test(soak_NOT_BUILT soak_NOT_BUILT)
  return()
endif()
execute_process(COMMAND "${SOAK_EXECUTABLE}" --list-windows
  OUTPUT_VARIABLE windows RESULT_VARIABLE listed)
if(NOT listed EQUAL 0 OR windows STREQUAL "")
  add_test(soak_LIST_FAILED soak_LIST_FAILED)
  return()
endif()
string(STRIP "${windows}" windows)
string(REPLACE "\n" ";" windows "${windows}")
foreach(window IN LISTS windows)
  add_test(soak.${window} "${SOAK_EXECUTABLE}" --window ${window} --seed 1 --seed 2 --events 25000)
  set_tests_properties(soak.${window} PROPERTIES WORKING_DIRECTORY "${SOAK_FOLDER}")
endforeach()
