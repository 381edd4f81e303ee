gf_test(item_hints_tests
  ${GF_TEST_DIR}/item_hints_test.cpp
)
target_link_libraries(item_hints_tests PRIVATE simlib)
