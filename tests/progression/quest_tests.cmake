gf_test(quest_tests
  ${GF_TEST_DIR}/quest_test.cpp
)
