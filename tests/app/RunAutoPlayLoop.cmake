# Runs kxgame headless with auto-play on an empty data folder and checks that it plays a whole loop: the
# field, a stage that reports its outcome, and the field again.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND "${KXGAME}" --headless --autoplay --frames 12000 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kxgame exited with ${status}:\n${log}")
endif()
set(rest "${log}")
foreach(expected "scene: entering InField" "scene: entering InGame" "info: stage 1 cleared in "
                 "scene: entering InField")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "kxgame never logged \"${expected}\" in this order:\n${log}")
  endif()
  string(LENGTH "${expected}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
if(NOT log MATCHES "info: stage 1 cleared in [0-9]+ turns, reward [0-9]+ material\n")
  message(FATAL_ERROR "the first stage's end was not reported as one line:\n${log}")
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
