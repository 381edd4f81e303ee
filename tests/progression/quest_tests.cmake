gf_test(quest_tests
  ${GF_TEST_DIR}/quest_test.cpp
)
gf_test(quest_flow_tests ${GF_TEST_DIR}/quest_flow_test.cpp)
target_link_libraries(quest_flow_tests PRIVATE simlib)
gf_test(feedback_anims_tests ${GF_TEST_DIR}/feedback_anims_test.cpp)
