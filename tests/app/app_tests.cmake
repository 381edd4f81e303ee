# The window frontend: its pure parts (letterbox, frame statistics, text layout, fill
# geometry, flags), the renderer, input and audio against SDL without a screen, and
# the real `glimmerfin` program under Xvfb.
if(TARGET appcore)
  gf_test(app_tests
    ${GF_TEST_DIR}/letterbox_test.cpp
    ${GF_TEST_DIR}/backdrop_test.cpp
    ${GF_TEST_DIR}/frame_stats_test.cpp
    ${GF_TEST_DIR}/text_layout_test.cpp
    ${GF_TEST_DIR}/draw_geometry_test.cpp
    ${GF_TEST_DIR}/options_test.cpp
    ${GF_TEST_DIR}/launch_time_test.cpp
    ${GF_TEST_DIR}/renderer_test.cpp
    ${GF_TEST_DIR}/kept_draw_list_test.cpp
    ${GF_TEST_DIR}/packed_sprite_test.cpp
    ${GF_TEST_DIR}/draw_bands_test.cpp
    ${GF_TEST_DIR}/pixel_file_test.cpp
    ${GF_TEST_DIR}/picture_batch_test.cpp
    ${GF_TEST_DIR}/picture_decode_test.cpp
    ${GF_TEST_DIR}/input_test.cpp
    ${GF_TEST_DIR}/audio_test.cpp
    ${GF_TEST_DIR}/window_test.cpp
    ${GF_TEST_DIR}/readability_test.cpp
    ${GF_TEST_DIR}/scene_settle_test.cpp
  )
  # The tests write and read PNGs of their own with SDL_image, which the game loads only
  # for screenshots.
  target_link_libraries(app_tests PRIVATE appcore simlib PkgConfig::SDL2_IMAGE)
  target_compile_definitions(app_tests PRIVATE GF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_definitions(app_tests PRIVATE GF_APP_BINARY="$<TARGET_FILE:glimmerfin>")
  # The window test runs the real program on the generated art.
  add_dependencies(app_tests glimmerfin)
  if(TARGET assets)
    add_dependencies(app_tests assets)
  endif()
  if(TARGET pixel_files)
    add_dependencies(app_tests pixel_files)
  endif()
endif()
