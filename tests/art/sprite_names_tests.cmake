# The scenes against the generated art: only built when the art is.
if(TARGET assets)
  gf_test(sprite_names_tests ${GF_TEST_DIR}/sprite_names_test.cpp)
  add_dependencies(sprite_names_tests assets)
endif()
