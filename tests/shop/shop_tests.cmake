gf_test(shop_tests
  ${GF_TEST_DIR}/shop_content_test.cpp
  ${GF_TEST_DIR}/shop_unlock_test.cpp
  ${GF_TEST_DIR}/shop_buy_test.cpp
  ${GF_TEST_DIR}/shop_lock_test.cpp
  ${GF_TEST_DIR}/decoration_test.cpp
  ${GF_TEST_DIR}/tank_shop_test.cpp
)
