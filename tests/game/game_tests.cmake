# The game as a whole: its content files checked at start, and every pressable control
# of its scenes showing what it is.
gf_test(game_tests ${GF_TEST_DIR}/content_load_test.cpp ${GF_TEST_DIR}/pressable_test.cpp
  ${GF_TEST_DIR}/first_start_test.cpp)
target_link_libraries(game_tests PRIVATE simlib)
