gf_test(engine_tests
  ${GF_TEST_DIR}/lifecycle_test.cpp
  ${GF_TEST_DIR}/routine_test.cpp
  ${GF_TEST_DIR}/invoke_test.cpp
  ${GF_TEST_DIR}/tween_test.cpp
  ${GF_TEST_DIR}/random_test.cpp
  ${GF_TEST_DIR}/tree_test.cpp
)
