# The advert mediation's rules.
gf_test(ad_tests
  ${GF_TEST_DIR}/ad_mediation_test.cpp
)
