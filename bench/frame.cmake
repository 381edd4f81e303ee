# Frames of a full tank: engine update, draw-list building and software drawing at
# 1080x1920, for the frontend's demo tank (100 fish, 50 decorations, the HUD) and the
# game's own fishscene with 100 stored fish. Needs the frontend (GF_BUILD_APP).
if(TARGET appcore)
  gf_bench(frame_bench ${CMAKE_CURRENT_SOURCE_DIR}/frame_bench.cpp)
  target_link_libraries(frame_bench PRIVATE appcore)
endif()
