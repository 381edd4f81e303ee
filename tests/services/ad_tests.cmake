# The advert mediation's rules and the main page's panels and back key.
gf_test(ad_tests
  ${GF_TEST_DIR}/ad_mediation_test.cpp
  ${GF_TEST_DIR}/main_page_test.cpp
)

# Adverts in a whole game.
gf_test(advert_flow_tests
  ${GF_TEST_DIR}/advert_flow_test.cpp
)

# The back key in a whole game, through the runner.
gf_test(back_key_flow_tests
  ${GF_TEST_DIR}/back_key_flow_test.cpp
)
target_link_libraries(back_key_flow_tests PRIVATE simlib)
