// The PNG writer: a file any PNG reader decodes to the same pixels, written whole or
// not at all.
#include <gtest/gtest.h>

#include <cstdio>

#include "services/png_writer.h"
#include "tests/services/network_fixture.h"

namespace {

// Writes pictures with the PNG writer and lets a separate Python script read them back, so the
// writer is not judged by its own idea of the format. Failed writes must return false with a
// reason.
class PngTest : public nettest::NetworkTest {
 protected:
  // The script's error output is merged into the result, so a failed decode shows its message in
  // the comparison. If the pipe cannot be opened the result is empty.
  std::string decode(const std::filesystem::path& file) {
    const std::string cmd = "/usr/bin/python3 " + nettest::kServers + "png_check.py " + file.string() + " 2>&1";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[4096];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      ::pclose(p);
    }
    return out;
  }
};

TEST_F(PngTest, AWrittenPictureDecodesToItsPixels) {
  gf::FrameImage image;
  image.width = 3;
  image.height = 2;
  image.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The fixture creates only the scratch folder, so the writer has to make TempImages itself.
  const auto file = dir_ / "TempImages" / "UniImg.png";
  std::string why;
  ASSERT_TRUE(gf::writePng(image, file, &why)) << why;
  EXPECT_EQ(decode(file), "3 2 255,0,0 0,255,0 0,0,255 1,2,3 4,5,6 7,8,9\n");
  // A frame larger than one stored block, replacing the first file.
  gf::FrameImage big;
  // The pixels alone take 300 x 120 x 3 = 108000 bytes, while a stored deflate block holds at most
  // 65535.
  big.width = 300;
  big.height = 120;
  big.rgb.assign(300 * 120 * 3, 7);
  ASSERT_TRUE(gf::writePng(big, file, &why)) << why;
  EXPECT_EQ(decode(file).substr(0, 8), "300 120 ");
}

TEST_F(PngTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  gf::FrameImage image;
  image.width = 1;
  image.height = 1;
  image.rgb = {1, 2, 3};
  writeFile(dir_ / "blocker", "a file where the folder should be");
  std::string why;
  EXPECT_FALSE(gf::writePng(image, dir_ / "blocker" / "UniImg.png", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(gf::writePng(gf::FrameImage{}, dir_ / "empty.png", &why)) << "an empty frame";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "empty.png"));
}

}  // namespace
