# Tests of the generated art and sound: the manifest, every sprite and clip it lists.
# Built only with the art generator, whose assets target writes what these tests read.
if(TARGET assets)
  pkg_check_modules(GF_ART_TEST_CAIRO REQUIRED IMPORTED_TARGET cairo)
  gf_test(art_tests ${GF_TEST_DIR}/assets_test.cpp)
  target_link_libraries(art_tests PRIVATE PkgConfig::GF_ART_TEST_CAIRO)
  add_dependencies(art_tests assets)
endif()
