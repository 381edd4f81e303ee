gf_test(wheel_tests
  ${GF_TEST_DIR}/wheel_test.cpp
)
