gf_test(tank_pan_tests ${GF_TEST_DIR}/tank_pan_test.cpp)
