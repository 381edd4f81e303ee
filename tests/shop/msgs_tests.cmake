gf_test(msgs_tests
  ${GF_TEST_DIR}/msgs_panel_test.cpp
)
target_link_libraries(msgs_tests PRIVATE simlib)
