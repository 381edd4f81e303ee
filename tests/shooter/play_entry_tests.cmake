gf_test(play_entry_tests ${GF_TEST_DIR}/play_entry_test.cpp)
target_link_libraries(play_entry_tests PRIVATE simlib)
