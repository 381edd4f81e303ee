gf_test(level_entry_tests ${GF_TEST_DIR}/level_entry_test.cpp)
target_link_libraries(level_entry_tests PRIVATE simlib)
