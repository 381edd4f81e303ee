# The game as a whole: its content files checked at start.
gf_test(game_tests ${GF_TEST_DIR}/content_load_test.cpp)
