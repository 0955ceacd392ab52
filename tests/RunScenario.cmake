# Runs the game headless on one scenario. A file named *.fails.scenario must fail with exit
# code 1 and print "script failed at line"; every other one must print "script passed".
file(REMOVE_RECURSE ${PROFILE})
execute_process(COMMAND ${GAME} --headless --data ${DATA} --profile ${PROFILE} --script ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
message("${out}")
get_filename_component(file ${SCRIPT} NAME)
if(file MATCHES "\\.fails\\.scenario$")
  if(NOT code EQUAL 1 OR NOT out MATCHES "script failed at line")
    message(FATAL_ERROR "expected the scenario to fail with exit code 1, got ${code}\n${err}")
  endif()
else()
  if(NOT code EQUAL 0 OR NOT out MATCHES "script passed")
    message(FATAL_ERROR "scenario failed with exit code ${code}\n${err}")
  endif()
endif()
