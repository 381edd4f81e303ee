gf_test(supplies_tests
  ${GF_TEST_DIR}/supplies_test.cpp
  ${GF_TEST_DIR}/supplies_flow_test.cpp
)
target_link_libraries(supplies_tests PRIVATE simlib)
