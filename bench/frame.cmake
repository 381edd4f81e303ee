# Frames of a full tank: engine update, draw-list building and software drawing at
# 1080x1920, for the frontend's demo tank (100 fish, 50 decorations, the HUD) and the
# game's own fishscene with 0 to 1,000 stored fish, beside the anchor (one plain copy of
# a whole frame). Needs the frontend (GF_BUILD_APP).
if(TARGET appcore)
  gf_bench(frame_bench ${CMAKE_CURRENT_SOURCE_DIR}/frame_bench.cpp)
  target_link_libraries(frame_bench PRIVATE appcore PkgConfig::SDL2_IMAGE)
endif()
# A stored tank of N fish on the real clock, for whole-window figures (bench/measure.sh).
add_executable(bench_tank_save ${CMAKE_CURRENT_SOURCE_DIR}/tank_save.cpp)
gf_warnings(bench_tank_save)
target_link_libraries(bench_tank_save PRIVATE game)
target_include_directories(bench_tank_save PRIVATE ${CMAKE_SOURCE_DIR})
