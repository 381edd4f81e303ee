gf_test(helpers_tests
  ${GF_TEST_DIR}/helpers_test.cpp
  ${GF_TEST_DIR}/first_scene_test.cpp
  ${GF_TEST_DIR}/layers_test.cpp
)
