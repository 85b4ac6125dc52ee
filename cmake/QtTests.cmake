# zorvanto_discover_qt_tests(<target> PREFIX <name> [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
#
# Registers one CTest entry per test function of a Qt Test executable, named <name>.<slot>,
# each running `<target> <slot>` with the given environment and timeout, so that a failure
# names its slot. Data-driven slots stay one entry each, all their rows inside it.
#
# The slots are asked of the built executable (`-functions`) when ctest reads the test list,
# as gtest_discover_tests does, and kept beside it until the executable is rebuilt. A missing
# executable shows as one failing <name>_NOT_BUILT entry; an executable that cannot list its
# slots stops ctest with its output.

set(_zorvanto_qt_tests_script "${CMAKE_CURRENT_LIST_DIR}/QtTestsList.cmake")

function(zorvanto_discover_qt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT" "ENVIRONMENT")
  if(NOT arg_PREFIX)
    message(FATAL_ERROR "zorvanto_discover_qt_tests(${target}): PREFIX is required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zorvanto_discover_qt_tests(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_slots.cmake")
  # The environment travels as one bracket argument, ";"-separated as ENVIRONMENT wants it.
  string(JOIN ";" environment ${arg_ENVIRONMENT})
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(ZORVANTO_QT_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(ZORVANTO_QT_PREFIX [==[${arg_PREFIX}]==])
set(ZORVANTO_QT_LIST_FILE [==[${list_file}]==])
set(ZORVANTO_QT_TIMEOUT [==[${arg_TIMEOUT}]==])
set(ZORVANTO_QT_ENVIRONMENT [==[${environment}]==])
include([==[${_zorvanto_qt_tests_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
