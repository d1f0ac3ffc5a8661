# Runs kxgame headless with auto-play on a new account for 60,000 frames (about 17 minutes of play) and
# checks from its stage outcome lines that it cleared each of the first ten stages.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND "${KXGAME}" --headless --autoplay --frames 60000 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kxgame exited with ${status}:\n${log}")
endif()
foreach(level RANGE 1 10)
  if(NOT log MATCHES "info: stage ${level} cleared in [0-9]+ turns")
    message(FATAL_ERROR "stage ${level} was never cleared in 60,000 frames:\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DATA_DIR}")
