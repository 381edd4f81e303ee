gf_test(quest_counters_tests ${GF_TEST_DIR}/quest_counters_test.cpp)
