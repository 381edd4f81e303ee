# Bubble game: one shot on a full board, the aim line, the bot.
gf_bench(bubbles_bench ${CMAKE_CURRENT_SOURCE_DIR}/bubbles_bench.cpp)
