# The fuzz targets: replayed over their corpus and a seeded mutator in the test command;
# with GF_FUZZ (clang, scripts/fuzz.sh) also one libFuzzer program per target.
gf_test(fuzz_replay_tests ${GF_TEST_DIR}/fuzz_replay_test.cpp ${GF_TEST_DIR}/fuzz_targets.cpp)
if(GF_FUZZ)
  foreach(target timestamp vector content level settings store)
    add_executable(fuzz_${target} ${GF_TEST_DIR}/libfuzzer_main.cpp ${GF_TEST_DIR}/fuzz_targets.cpp)
    target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(fuzz_${target} PRIVATE GF_FUZZ_TARGET="${target}")
    target_link_libraries(fuzz_${target} PRIVATE game)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
