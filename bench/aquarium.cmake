# The aquarium: the save of a full tank against raw SQLite, the restore of 100 fish, and a
# day of play with 50 fish in the headless runner.
gf_bench(aquarium_bench
  ${CMAKE_CURRENT_SOURCE_DIR}/aquarium_save_bench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/aquarium_restore_bench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/aquarium_day_bench.cpp)
target_link_libraries(aquarium_bench PRIVATE simlib SQLite::SQLite3)
