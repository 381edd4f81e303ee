gf_test(sim_tests ${GF_TEST_DIR}/runner_test.cpp ${GF_TEST_DIR}/seeded_day_test.cpp)
target_link_libraries(sim_tests PRIVATE simlib)
