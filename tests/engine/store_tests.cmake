# The persistent key-value store: in-memory rules, the file, crashes.
gf_test(store_tests
  ${GF_TEST_DIR}/store_test.cpp
  ${GF_TEST_DIR}/store_file_test.cpp
  ${GF_TEST_DIR}/store_crash_test.cpp
)
