gf_test(egg_tests
  ${GF_TEST_DIR}/egg_test.cpp
)
