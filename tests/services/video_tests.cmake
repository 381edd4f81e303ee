# Rewarded videos and their coin payment, the platform hooks' fallbacks, the toast.
gf_test(video_tests
  ${GF_TEST_DIR}/video_reward_test.cpp
  ${GF_TEST_DIR}/platform_hooks_test.cpp
)
