gf_test(covering_tests ${GF_TEST_DIR}/covering_test.cpp)
target_link_libraries(covering_tests PRIVATE simlib)
