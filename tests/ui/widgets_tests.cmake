gf_test(widgets_tests
  ${GF_TEST_DIR}/widgets_test.cpp
  ${GF_TEST_DIR}/tween_helpers_test.cpp
  ${GF_TEST_DIR}/question_test.cpp
)
