# Runs PROGRAM on SCENARIO and fails unless it exits with EXIT_CODE and its
# output contains OUTPUT.
execute_process(COMMAND ${PROGRAM} ${SCENARIO} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
string(FIND "${out}" "${OUTPUT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not contain: ${OUTPUT}")
endif()
