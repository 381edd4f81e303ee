gf_test(inventory_tests
  ${GF_TEST_DIR}/inventory_tiles_test.cpp
  ${GF_TEST_DIR}/inventory_panel_test.cpp
  ${GF_TEST_DIR}/inventory_flow_test.cpp
  ${GF_TEST_DIR}/running_supplies_test.cpp
)
target_link_libraries(inventory_tests PRIVATE simlib)
