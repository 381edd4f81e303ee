gf_test(aquarium_tests
  ${GF_TEST_DIR}/life_test.cpp
  ${GF_TEST_DIR}/restore_test.cpp
  ${GF_TEST_DIR}/save_test.cpp
  ${GF_TEST_DIR}/fish_record_test.cpp
  ${GF_TEST_DIR}/spawn_test.cpp
  ${GF_TEST_DIR}/day_test.cpp
  ${GF_TEST_DIR}/tables_test.cpp
  ${GF_TEST_DIR}/welcome_test.cpp
)
gf_test(aquarium_runner_tests ${GF_TEST_DIR}/runner_flow_test.cpp)
target_link_libraries(aquarium_runner_tests PRIVATE simlib)
