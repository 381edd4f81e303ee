// Libraries opened on first use: a library or a function that is missing gives null and
// one clear log line, a stand-in built on it gives its fallback, and a present one calls
// through to the library's own function.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "engine/log.h"
#include "engine/shared_library.h"

extern "C" int gf_function_nowhere(int value);  // declared only: looked up, never linked

namespace {

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SharedLibraryTest, AMissingLibraryIsLoggedOnceAndItsStandInsGiveTheirFallback) {
  eng::LogCapture log;
  eng::SharedLibrary missing{{.file = "libgf-not-installed.so.9",
                              .logModule = "test",
                              .level = eng::LogLevel::Warning,
                              .withoutIt = "nothing happens; install gf-nothing"}};
  EXPECT_EQ(missing.handle(), nullptr);
  EXPECT_EQ(missing.symbol("cos"), nullptr);
  auto standIn = [&](int value) -> int { GF_CALL_LOADED(missing, gf_function_nowhere, -7, value); };
  EXPECT_EQ(standIn(3), -7);
  EXPECT_EQ(standIn(4), -7);
  EXPECT_EQ(countOf(log.text(), "cannot load libgf-not-installed.so.9"), 1) << log.text();
  EXPECT_TRUE(log.contains("[test]")) << log.text();
  EXPECT_TRUE(log.contains("nothing happens; install gf-nothing")) << log.text();
}

TEST(SharedLibraryTest, APresentLibraryCallsThroughAndNamesAMissingFunction) {
  eng::LogCapture log;
  eng::SharedLibrary libc{{.file = "libc.so.6", .logModule = "test", .withoutIt = "no C library"}};
  ASSERT_NE(libc.handle(), nullptr) << log.text();
  EXPECT_EQ(libc.handle(), libc.handle());
  auto realGetpid = [&]() -> pid_t { GF_CALL_LOADED(libc, getpid, -1); };
  EXPECT_EQ(realGetpid(), ::getpid());
  EXPECT_EQ(log.text(), "");

  auto nowhere = [&](int value) -> int { GF_CALL_LOADED(libc, gf_function_nowhere, -7, value); };
  EXPECT_EQ(nowhere(1), -7);
  EXPECT_EQ(nowhere(2), -7);
  EXPECT_EQ(countOf(log.text(), "libc.so.6 has no function gf_function_nowhere"), 1) << log.text();
}

}  // namespace
