# Thirty simulated days of fifty fish in the runner.
gf_test(soak_tests ${GF_TEST_DIR}/soak_test.cpp)
target_link_libraries(soak_tests PRIVATE simlib)
