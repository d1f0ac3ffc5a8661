# Runs kxgame on a data folder that another process holds locked (the flock tool, standing in for a first
# running game): the game must say that the folder is in use, stop with status 1, and write nothing.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND flock "${DATA_DIR}" "${KXGAME}" --headless --frames 600 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "kxgame on a folder in use exited with ${status}:\n${log}")
endif()
string(FIND "${log}" "is in use by another running game" at)
if(at EQUAL -1)
  message(FATAL_ERROR "kxgame did not say that the folder is in use:\n${log}")
endif()
if(EXISTS "${DATA_DIR}/Saves")
  message(FATAL_ERROR "kxgame wrote into a folder in use")
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
