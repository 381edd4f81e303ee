// A fixture for the tests of pictures on disk: SDL and SDL_image (to write the test's
// PNGs) started for the suite, and a scratch folder of this process's own that is
// removed after each test.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

class PictureFolderTest : public ::testing::Test {
 protected:
  explicit PictureFolderTest(const std::string& prefix)
      : dir_(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))) {}

  static void SetUpTestSuite() {
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    SDL_Quit();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
};

}  // namespace testsupport
