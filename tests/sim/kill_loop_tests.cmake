# The game killed at random moments and opened again (GF_KILL_CYCLES kills, 50 by default).
gf_test(kill_loop_tests ${GF_TEST_DIR}/kill_loop_test.cpp)
target_link_libraries(kill_loop_tests PRIVATE simlib SQLite::SQLite3)
