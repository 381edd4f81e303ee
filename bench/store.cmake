# The saved game: flush against raw SQLite, no-change flush, open, encodings.
gf_bench(store_bench ${CMAKE_CURRENT_SOURCE_DIR}/store_bench.cpp)
