# zorvanto_discover_qt_tests against a stand-in for a Qt Test binary (a shell script that
# answers -functions and runs one slot), in a project of its own configured here:
#   cmake -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P QtTests_test.cmake
# The slots become entries run with their environment; a rebuilt binary is asked again; a
# missing one shows as <prefix>_NOT_BUILT; one that cannot list its slots stops ctest.

cmake_minimum_required(VERSION 3.22)
get_filename_component(module "${CMAKE_CURRENT_LIST_DIR}/../QtTests.cmake" ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(binary "${WORK}/hamis")

function(write_binary slots listing_status)
  set(listing "")
  foreach(slot IN LISTS slots)
    string(APPEND listing "echo '${slot}()'; ")
  endforeach()
  file(WRITE "${WORK}/hamis.in"
"#!/bin/sh
if [ \"$1\" = -functions ]; then echo 'a line of noise'; ${listing}exit ${listing_status}; fi
printf '%s|%s|%s\\n' \"$A\" \"$B\" \"$1\" >> '${WORK}/futasok'
[ \"$1\" != bukik ]
")
  file(COPY_FILE "${WORK}/hamis.in" "${binary}")
  file(CHMOD "${binary}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # A listing is kept until the binary is newer than it, as after a rebuild.
  execute_process(COMMAND sleep 1.1)
  file(TOUCH "${binary}")
endfunction()

function(expect what got want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}:\n  got  [${got}]\n  want [${want}]")
  endif()
endfunction()

# The test names ctest lists, one list; the status and all output of `ctest -N`.
function(listed out_names out_status out_text)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build" -N
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${text}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "Test +#[0-9]+: " "" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(${out_text} "${text}${errors}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/src/CMakeLists.txt"
"cmake_minimum_required(VERSION 3.22)
project(hamis NONE)
enable_testing()
include([==[${module}]==])
add_executable(hamis IMPORTED)
set_target_properties(hamis PROPERTIES IMPORTED_LOCATION [==[${binary}]==])
zorvanto_discover_qt_tests(hamis PREFIX Hamis TIMEOUT 30 ENVIRONMENT \"A=egy ketto\" B=3)
")
write_binary("elso;bukik" 0)
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/src" -B "${WORK}/build" -G "${GENERATOR}"
                OUTPUT_QUIET RESULT_VARIABLE status)
expect("configuring the project" "${status}" "0")

# Every slot an entry, the noise line none; each runs its own slot with the environment, and
# a failing slot fails its entry alone.
listed(names status text)
expect("the entries" "${names}" "Hamis.elso;Hamis.bukik")
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build" OUTPUT_VARIABLE text
                ERROR_QUIET RESULT_VARIABLE status)
expect("ctest's status with one slot failing" "${status}" "8")
if(NOT text MATCHES "Hamis[.]elso [.]+ +Passed" OR NOT text MATCHES "Hamis[.]bukik [.]+[*]+Failed")
  message(FATAL_ERROR "each slot's own verdict expected:\n${text}")
endif()
file(STRINGS "${WORK}/futasok" runs)
list(SORT runs)
expect("the runs, their environment and argument" "${runs}" "egy ketto|3|bukik;egy ketto|3|elso")

# A rebuilt binary with another slot is asked again.
write_binary("elso;masodik" 0)
listed(names status text)
expect("the entries after a rebuild" "${names}" "Hamis.elso;Hamis.masodik")

# A binary that cannot list its slots, or lists none, stops ctest with what it printed.
foreach(eset "elso|3" "|0")
  string(REPLACE "|" ";" eset "${eset}")
  list(GET eset 0 slots)
  list(GET eset 1 listing_status)
  write_binary("${slots}" "${listing_status}")
  listed(names status text)
  if(status EQUAL 0 OR NOT text MATCHES "a line of noise")
    message(FATAL_ERROR "a failed listing (slots '${slots}', status ${listing_status}) must stop ctest:\n${text}")
  endif()
endforeach()

# A binary not built yet is one failing entry, not an empty list.
file(REMOVE "${binary}")
listed(names status text)
expect("the entries without a binary" "${names}" "Hamis_NOT_BUILT")
