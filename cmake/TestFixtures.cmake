# Lists the test fixtures of a GoogleTest executable and writes one CTest entry for each, named
# FOLDER/Fixture, that runs the fixture's cases (its parameterised instantiations too) in one
# process. Run after every link of the executable:
#
#   cmake -DEXE=FILE -DRUNNER=LIST -DFOLDER=NAME -DWORKING_DIR=DIR -DOUT=FILE -P TestFixtures.cmake
#
# RUNNER is the command that runs the executable (cmake -E env with the tests' variables).

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${RUNNER} "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE listed
  TIMEOUT 60)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${listed}):\n${listing}")
endif()

# The listing: "Suite." lines, each followed by its "  Case" lines; parameters follow a "#".
string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(fixtures "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    # "Cases/ClickTest" is an instantiation of ClickTest, "ListTest/0" a typed case of ListTest.
    string(REGEX REPLACE "/[0-9]+$" "" fixture "${suite}")
    string(REGEX REPLACE "^.*/" "" fixture "${fixture}")
  elseif(line MATCHES "^  (.+)$")
    if(CMAKE_MATCH_1 MATCHES "^DISABLED_" OR fixture MATCHES "^DISABLED_")
      continue()
    endif()
    if(NOT fixture IN_LIST fixtures)
      list(APPEND fixtures "${fixture}")
      set(filter_${fixture} "")
    endif()
    if(NOT "${suite}.*" IN_LIST filter_${fixture})
      list(APPEND filter_${fixture} "${suite}.*")
    endif()
  endif()
endforeach()

set(script "")
foreach(fixture IN LISTS fixtures)
  list(JOIN filter_${fixture} ":" filter)
  set(command "")
  foreach(word IN LISTS RUNNER)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  string(APPEND script "add_test([==[${FOLDER}/${fixture}]==]${command} [==[${EXE}]==] "
                       "[==[--gtest_filter=${filter}]==])\n"
                       "set_tests_properties([==[${FOLDER}/${fixture}]==] PROPERTIES "
                       "WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
endforeach()
file(WRITE "${OUT}" "${script}")
