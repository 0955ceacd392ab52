# Runs the game in a window on a virtual display (xvfb-run) on one scenario, started in the
# scene named by START_SCENE, on the virtual clock so every run shows the same frames. The
# scenario must print "script passed", and every PNG its "screenshot FILE" steps name must
# exist (a relative FILE under the profile's screenshots folder) with the window's size
# (WIDTH x HEIGHT). Without xvfb-run the test reports itself skipped.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("windowed scenario skipped: xvfb-run is not installed (Debian package xvfb)")
  return()
endif()

file(REMOVE_RECURSE ${PROFILE})
# Without a Wayland display, SDL can only take the virtual X display.
# One locale for every machine: the device language decides the first start's language.
# The time limit only stops a hung game: a sanitizer build drawing in software on a loaded
# machine takes minutes over a long scenario.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY LC_ALL=en_US.UTF-8
                        ${XVFB_RUN} -a -s "-screen 0 1600x900x24"
                        ${GAME} --data ${DATA} --profile ${PROFILE} --scene ${START_SCENE} --virtual-clock
                        --script ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 800)
message("${out}")
if(NOT code EQUAL 0 OR NOT out MATCHES "script passed")
  message(FATAL_ERROR "windowed scenario failed with exit code ${code}\n${err}")
endif()

file(STRINGS ${SCRIPT} steps REGEX "^[ \t]*screenshot[ \t]+[^ \t#]+")
if(NOT steps)
  message(FATAL_ERROR "the windowed scenario takes no screenshot to check")
endif()
foreach(step ${steps})
  string(REGEX REPLACE "^[ \t]*screenshot[ \t]+([^ \t#]+).*$" "\\1" name "${step}")
  if(IS_ABSOLUTE ${name})
    set(png ${name})
  else()
    set(png ${PROFILE}/screenshots/${name})
  endif()
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "the screenshot ${png} was not written")
  endif()
  # A PNG opens with its 8-byte signature, then the IHDR chunk: length, type, width, height.
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${png} is not a PNG file")
  endif()
  string(SUBSTRING ${header} 0 8 width_hex)
  string(SUBSTRING ${header} 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
    message(FATAL_ERROR "${png} is ${width}x${height}, the window ${WIDTH}x${HEIGHT}")
  endif()
  message("screenshot ${name}: ${width}x${height}")
endforeach()
