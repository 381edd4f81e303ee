gf_test(monkey_tests ${GF_TEST_DIR}/monkey_test.cpp)
