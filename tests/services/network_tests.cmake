# The settings file, the network transfers, remote configuration and the connectivity
# probe, against helper servers the tests start on 127.0.0.1.
gf_test(network_tests
  ${GF_TEST_DIR}/settings_test.cpp
  ${GF_TEST_DIR}/remote_config_test.cpp
  ${GF_TEST_DIR}/connectivity_probe_test.cpp
)
