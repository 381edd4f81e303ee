gf_test(wallet_tests
  ${GF_TEST_DIR}/wallet_test.cpp
)
target_link_libraries(wallet_tests PRIVATE simlib)
