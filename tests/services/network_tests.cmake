# The settings file, the network transfers, remote configuration, the connectivity
# probe, the feedback mail and the social client, against helper servers the tests
# start on 127.0.0.1 (python3 with Debian's python3-aiosmtpd for SMTP; openssl makes
# the test certificate authority).
gf_test(network_tests
  ${GF_TEST_DIR}/settings_test.cpp
  ${GF_TEST_DIR}/remote_config_test.cpp
  ${GF_TEST_DIR}/connectivity_probe_test.cpp
  ${GF_TEST_DIR}/curl_library_test.cpp
  ${GF_TEST_DIR}/mail_test.cpp
  ${GF_TEST_DIR}/social_test.cpp
  ${GF_TEST_DIR}/png_writer_test.cpp
)
