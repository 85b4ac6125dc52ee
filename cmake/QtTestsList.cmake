# Read by ctest, through the TEST_INCLUDE_FILES that zorvanto_discover_qt_tests sets up (see
# QtTests.cmake), with ZORVANTO_QT_EXECUTABLE, _PREFIX, _LIST_FILE, _TIMEOUT and _ENVIRONMENT
# set: adds one test per _qt_slot of the executable.
#
# The _qt_slots are asked only when the executable is newer than the list kept of them, so that
# reading the tests costs one run of each rebuilt binary. The environment goes to the listing
# run too, since a QTEST_MAIN binary opens its QApplication (and its platform) first.

if(NOT EXISTS "${ZORVANTO_QT_EXECUTABLE}")
  add_test("${ZORVANTO_QT_PREFIX}_NOT_BUILT" "${ZORVANTO_QT_PREFIX}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${ZORVANTO_QT_LIST_FILE}" OR "${ZORVANTO_QT_EXECUTABLE}" IS_NEWER_THAN "${ZORVANTO_QT_LIST_FILE}")
  execute_process(
    COMMAND env ${ZORVANTO_QT_ENVIRONMENT} "${ZORVANTO_QT_EXECUTABLE}" -functions
    OUTPUT_VARIABLE _qt_output
    ERROR_VARIABLE _qt_errors
    RESULT_VARIABLE _qt_status
    TIMEOUT 60)
  if(NOT _qt_status EQUAL 0)
    message(FATAL_ERROR "${ZORVANTO_QT_EXECUTABLE} -functions failed (${_qt_status}):\n${_qt_output}${_qt_errors}")
  endif()
  # One "name()" a line; anything else the binary prints is not a slot.
  string(REPLACE "\n" ";" _qt_lines "${_qt_output}")
  set(_qt_slots "")
  foreach(_qt_line IN LISTS _qt_lines)
    if(_qt_line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
      list(APPEND _qt_slots "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT _qt_slots)
    message(FATAL_ERROR "${ZORVANTO_QT_EXECUTABLE} -functions listed no test function:\n${_qt_output}${_qt_errors}")
  endif()
  file(WRITE "${ZORVANTO_QT_LIST_FILE}" "set(_qt_slots [==[${_qt_slots}]==])\n")
endif()

include("${ZORVANTO_QT_LIST_FILE}")
foreach(_qt_slot IN LISTS _qt_slots)
  set(_qt_name "${ZORVANTO_QT_PREFIX}.${_qt_slot}")
  add_test("${_qt_name}" "${ZORVANTO_QT_EXECUTABLE}" "${_qt_slot}")
  if(NOT ZORVANTO_QT_ENVIRONMENT STREQUAL "")
    set_tests_properties("${_qt_name}" PROPERTIES ENVIRONMENT "${ZORVANTO_QT_ENVIRONMENT}")
  endif()
  if(NOT ZORVANTO_QT_TIMEOUT STREQUAL "")
    set_tests_properties("${_qt_name}" PROPERTIES TIMEOUT "${ZORVANTO_QT_TIMEOUT}")
  endif()
endforeach()
