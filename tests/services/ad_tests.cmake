# The advert mediation's rules and the main page's panels and back key.
gf_test(ad_tests
  ${GF_TEST_DIR}/ad_mediation_test.cpp
  ${GF_TEST_DIR}/main_page_test.cpp
)
