# Runs PROGRAM on SCENARIO against the test server whose connection string
# is in SERVER_STATE; fails unless it exits 0.
file(STRINGS ${SERVER_STATE} server LIMIT_COUNT 1)
execute_process(COMMAND ${PROGRAM} ${SCENARIO} --server "${server} dbname=postgres" RESULT_VARIABLE code)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}")
endif()
