# Runs the game headless on one scenario; every other one must print "script passed" and exit
# with 0. A file named *.fails.scenario declares on its first line where and how it fails:
#   # fails at line 7: expected object Canvas/Panel
# and must exit with 1, printing "script failed at line 7: expected object Canvas/Panel..."
# (the declared text starts the message), so it cannot pass by failing for another reason.
# A scenario with a namesake under second-start/ is followed by it, a second start of the
# game on the same profile (what the first run saved is what the second finds).
file(REMOVE_RECURSE ${PROFILE})
get_filename_component(file ${SCRIPT} NAME)
if(file MATCHES "\\.fails\\.scenario$")
  file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^# fails at line ([0-9]+): (.+)$")
    message(FATAL_ERROR "${file} declares no failure: its first line must be '# fails at line N: TEXT'")
  endif()
  set(line ${CMAKE_MATCH_1})
  set(text "${CMAKE_MATCH_2}")
endif()

# One locale for every machine: the device language decides the first start's language.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=en_US.UTF-8 ${GAME} --headless --data ${DATA} --profile ${PROFILE} --script ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}")
if(DEFINED line)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "expected the scenario to fail with exit code 1, got ${code}\n${err}")
  endif()
  string(FIND "${out}" "script failed at line ${line}: ${text}" found)
  if(found EQUAL -1)
    string(REGEX MATCH "script failed at line [^\n]*" actual "${out}")
    message(FATAL_ERROR "expected the scenario to fail at line ${line} with '${text}', got '${actual}'\n${err}")
  endif()
else()
  if(NOT code EQUAL 0 OR NOT out MATCHES "script passed")
    message(FATAL_ERROR "scenario failed with exit code ${code}\n${err}")
  endif()
endif()

get_filename_component(folder ${SCRIPT} DIRECTORY)
if(EXISTS ${folder}/second-start/${file})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=en_US.UTF-8 ${GAME} --headless --data ${DATA} --profile ${PROFILE}
                          --script ${folder}/second-start/${file}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  message("second start:\n${out}")
  if(NOT code EQUAL 0 OR NOT out MATCHES "script passed")
    message(FATAL_ERROR "the second start failed with exit code ${code}\n${err}")
  endif()
endif()
