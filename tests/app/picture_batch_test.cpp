// Pictures decoded together: a batch hands over each picture once (repeats and empty
// paths left out, a missing file as a null picture), and the texture cache that takes a
// batch keeps what it decoded meanwhile and says which sprites are missing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/picture_batch.h"
#include "app/textures.h"
#include "engine/log.h"
#include "tests/app/picture_folder_test.h"

namespace {
namespace fs = std::filesystem;

class PictureBatchTest : public testsupport::PictureFolderTest {
 protected:
  PictureBatchTest() : PictureFolderTest("gf-batch") {}
  void SetUp() override {
    for (int i = 0; i < 6; ++i) writePng("Fish/" + std::to_string(i), 10 + i, 8);
  }
  void writePng(const std::string& sprite, int w, int h) {
    const fs::path file = dir_ / (sprite + ".png");
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 128));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
  }
};

TEST_F(PictureBatchTest, EachPictureIsHandedOverOnceWithTheMissingOnesNull) {
  for (std::size_t helpers : {std::size_t{0}, std::size_t{3}, std::size_t{12}}) {
    SCOPED_TRACE("helpers " + std::to_string(helpers));
    app::PictureBatch batch(dir_, {"Fish/0", "Fish/3", "", "Fish/0", "Fish/missing", "Fish/5", "Fish/3"}, helpers);
    EXPECT_EQ(batch.size(), 4u);
    std::vector<app::PictureBatch::Picture> pictures = batch.take();
    ASSERT_EQ(pictures.size(), 4u);
    const char* order[] = {"Fish/0", "Fish/3", "Fish/missing", "Fish/5"};
    const int widths[] = {10, 13, 0, 15};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_EQ(pictures[i].spritePath, order[i]);
      EXPECT_EQ(pictures[i].surface ? pictures[i].surface->w : 0, widths[i]) << order[i];
      SDL_FreeSurface(pictures[i].surface);
    }
    EXPECT_TRUE(batch.take().empty()) << "handed over twice";
  }
  // A batch never taken frees its pictures itself (the sanitizer build checks).
  app::PictureBatch untaken(dir_, {"Fish/1", "Fish/2"}, 2);
}

TEST_F(PictureBatchTest, TheCacheTakesABatchKeepingWhatItDecodedMeanwhile) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    app::TextureCache cache(renderer, dir_);
    eng::LogCapture log;
    app::PictureBatch batch(dir_, {"Fish/1", "Fish/2", "Fish/gone"}, 2);
    const SDL_Surface* early = cache.picture("Fish/1");  // drawn before the batch was taken
    ASSERT_NE(early, nullptr);
    cache.adopt(batch);
    EXPECT_EQ(cache.picture("Fish/1"), early) << "the picture decoded meanwhile was replaced";
    ASSERT_NE(cache.picture("Fish/2"), nullptr);
    EXPECT_EQ(cache.picture("Fish/2")->w, 12);
    EXPECT_EQ(cache.picture("Fish/gone"), nullptr);
    EXPECT_TRUE(log.contains("sprite Fish/gone missing")) << log.text();
    EXPECT_EQ(cache.decodes(), 3) << "Fish/1 once, Fish/2, Fish/gone";
    // A later preload decodes only what is new.
    cache.preload({"Fish/1", "Fish/2", "Fish/4"});
    EXPECT_EQ(cache.decodes(), 4);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
