gf_test(status_tests
  ${GF_TEST_DIR}/status_panel_test.cpp
)
