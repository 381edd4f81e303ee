# The level scene played through the headless runner: win, loss, back key, damaged saves, map.
gf_test(shooter_flow_tests
  ${GF_TEST_DIR}/status_test.cpp
  ${GF_TEST_DIR}/startup_test.cpp
  ${GF_TEST_DIR}/flow_win_test.cpp
  ${GF_TEST_DIR}/flow_reward_test.cpp
  ${GF_TEST_DIR}/flow_booster_test.cpp
  ${GF_TEST_DIR}/flow_lose_test.cpp
  ${GF_TEST_DIR}/flow_back_test.cpp
  ${GF_TEST_DIR}/flow_open_level_test.cpp
  ${GF_TEST_DIR}/flow_map_test.cpp
  ${GF_TEST_DIR}/flow_screen_layout_test.cpp
  ${GF_TEST_DIR}/flow_input_test.cpp
  ${GF_TEST_DIR}/first_run_test.cpp
)
target_link_libraries(shooter_flow_tests PRIVATE simlib)
