# The saved game's value encodings: flags, vectors, Base64, timestamps, keys; and the
# top bar's short balances.
gf_test(encoding_tests
  ${GF_TEST_DIR}/prefs_test.cpp
  ${GF_TEST_DIR}/timestamp_test.cpp
  ${GF_TEST_DIR}/clock_text_test.cpp
  ${GF_TEST_DIR}/keys_test.cpp
  ${GF_TEST_DIR}/compact_amount_test.cpp
)
