# CTest entries of the scripted host, included by tests/CMakeLists.txt.

# Every example scenario is a test; each must pass.
file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenarios/*.scn)
# Each runs on SQLite and, as postgres.scenario.NAME, on the test server.
foreach(scenario ${scenarios})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME scenario.${name} COMMAND materials-script ${scenario})
  set_tests_properties(scenario.${name} PROPERTIES LABELS sqlite)
  add_test(NAME postgres.scenario.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:materials-script> -DSCENARIO=${scenario}
                   -DSERVER_STATE=${MATERIALS_TEST_SERVER_STATE} -P ${CMAKE_SOURCE_DIR}/host/script/on_server.cmake)
  set_tests_properties(postgres.scenario.${name} PROPERTIES LABELS postgres FIXTURES_REQUIRED postgres_server)
endforeach()

# A scenario whose expectation is wrong must stop with exit 1 at that line.
add_test(NAME scenario.wrong_expectation_exits_1
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:materials-script>
                 -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/host/scenarios/wrong_expectation.scn
                 -DEXIT_CODE=1 "-DOUTPUT=FAILED at line 6: expect w_clrk.cb_2.enabled"
                 -P ${CMAKE_SOURCE_DIR}/host/script/expect_exit.cmake)

# A confirmation box with no answer queued is a scenario error: exit 2 at that line.
add_test(NAME scenario.unanswered_question_exits_2
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:materials-script>
                 -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/host/scenarios/unanswered_question.scn
                 -DEXIT_CODE=2 "-DOUTPUT=scenario error at line 8: no answer was queued"
                 -P ${CMAKE_SOURCE_DIR}/host/script/expect_exit.cmake)
