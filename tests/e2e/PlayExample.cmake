# Plays one example script by the command its header names, a comment line of the form
#   #   make play SCRIPT=docs/examples/NAME.txt ARGS="--scene Demo"
# (ARGS may be left out). The command runs through the Makefile's play target as it stands,
# only on what is built already (play-built), with this build's executable and a data folder of
# the test's own. Fails when no such line plays this very file, or when the run exits with
# anything but 0.
#
#   cmake -DEXAMPLE=FILE -DSOURCE_DIR=DIR -DBUILD_DIR=DIR -DPLAY_DIR=DIR -DMAKE=make -P PlayExample.cmake

file(READ "${EXAMPLE}" text)
string(REGEX MATCH "(^|\n)#[ \t]+make play SCRIPT=([^ \t\n]+)( ARGS=\"([^\"\n]*)\")?" header "${text}")
set(script "${CMAKE_MATCH_2}")
set(args "${CMAKE_MATCH_4}")
file(RELATIVE_PATH own "${SOURCE_DIR}" "${EXAMPLE}")
if(NOT header)
  message(FATAL_ERROR "${own} names no command that plays it; its header needs a line like\n"
                      "#   make play SCRIPT=${own} ARGS=\"--scene Game_Character1\"")
endif()
if(NOT script STREQUAL own)
  message(FATAL_ERROR "${own}: its header plays ${script}, not this file")
endif()

message(STATUS "make play SCRIPT=${script} ARGS=\"${args}\"")
# Variables of a make that runs the tests (make test PRESET=asan) must not reach this one.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
          ${MAKE} --no-print-directory -C "${SOURCE_DIR}" play-built "SCRIPT=${script}" "ARGS=${args}"
          "BUILD_DIR=${BUILD_DIR}" "PLAY_DIR=${PLAY_DIR}"
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "make play SCRIPT=${script} ARGS=\"${args}\" failed (${exit_code}; see above)")
endif()
