# The return reminder: against the recording service in the aquarium, and for real
# through a private session bus (dbus-daemon) with a recording notification server that
# the test starts itself; the reminder's sender is the game's own glimmerfin-remind.
add_executable(notification-recorder ${GF_TEST_DIR}/notification_recorder.cpp)
target_link_libraries(notification-recorder PRIVATE PkgConfig::DBUS)
gf_test(reminder_tests ${GF_TEST_DIR}/reminder_test.cpp)
add_dependencies(reminder_tests notification-recorder glimmerfin-remind)
target_compile_definitions(reminder_tests PRIVATE
  GF_RECORDER_BINARY="$<TARGET_FILE:notification-recorder>"
  GF_REMIND_BINARY="$<TARGET_FILE:glimmerfin-remind>")
