# Tests of the bubble game logic.
gf_test(bubbles_tests
  ${GF_TEST_DIR}/board_test.cpp
  ${GF_TEST_DIR}/shot_test.cpp
  ${GF_TEST_DIR}/level_test.cpp
  ${GF_TEST_DIR}/levelgen_test.cpp
  ${GF_TEST_DIR}/session_test.cpp
  ${GF_TEST_DIR}/bot_test.cpp
  ${GF_TEST_DIR}/tip_pages_test.cpp
)
