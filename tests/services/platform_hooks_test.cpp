// The platform hooks: what happens with and without an installed opener, clipboard and
// frame read-back, and the toast that stands in for a missing way out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "services/address_opener.h"
#include "services/clipboard.h"
#include "services/frame_read_back.h"
#include "ui/toast.h"

namespace {

class PlatformHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.scenes().add("room", [](eng::World& w) { w.create("Floor"); });
    world_.scenes().add("hall", [](eng::World& w) { w.create("Hall"); });
    world_.loadScene("room");
    world_.flushDeferred();
  }
  std::string lastToast() { return world_.context<gf::ToastLog>().last(); }
  // Looks only among the world's root objects, so the toast has to be a root to be found; null
  // means no root bears that name.
  eng::GameObject* toastObject() {
    for (eng::GameObject* r : world_.roots())
      if (r->name() == gf::kToastObjectName) return r;
    return nullptr;
  }

  // The clock and the store are declared before the world because it is built with pointers to
  // both; members are destroyed in reverse order, so they outlive it.
  eng::ManualWallClock clock_{0};
  std::unique_ptr<eng::Store> store_ = eng::Store::inMemory();
  eng::World world_{eng::WorldConfig{1, &clock_, store_.get()}};
};

TEST_F(PlatformHooksTest, AnAddressGoesToTheOpenerOrIsShownAsAToast) {
  struct Case {
    const char* name;
    bool installed;
    bool succeed;
    const char* address;
    bool opened;
    const char* toast;
  };
  const Case cases[] = {
      {"opener takes it", true, true, "https://example.test/privacy", true, ""},
      {"opener refuses", true, false, "https://example.test/privacy", true, "https://example.test/privacy"},
      {"no opener", false, true, "https://example.test/privacy", false, "https://example.test/privacy"},
      {"page not set", true, true, "", false, "Page Not Available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One world serves all the cases. "opener refuses" and "no opener" expect the same toast, so
    // without this the second could pass on the toast left by the first.
    world_.context<gf::ToastLog>().shown.clear();
    auto opener = std::make_shared<gf::RecordingOpener>();
    opener->succeed = c.succeed;
    gf::installAddressOpener(world_, c.installed ? opener : nullptr);
    gf::openAddress(world_, c.address, "privacy policy");
    // A refused address still counts as opened, because the recorder lists what it was asked even
    // when it answers false. An empty address must not reach the opener at all, although one is
    // installed.
    EXPECT_EQ(!opener->opened.empty(), c.opened);
    EXPECT_EQ(lastToast(), c.toast);
  }
}

TEST_F(PlatformHooksTest, TheClipboardReportsWhetherTheTextWasTaken) {
  EXPECT_FALSE(gf::copyToClipboard(world_, "Glimmerfin")) << "no clipboard installed";
  auto clipboard = std::make_shared<gf::RecordingClipboard>();
  gf::installClipboard(world_, clipboard);
  EXPECT_TRUE(gf::copyToClipboard(world_, "Glimmerfin"));
  clipboard->succeed = false;
  EXPECT_FALSE(gf::copyToClipboard(world_, "again"));
  // Both texts handed to the installed clipboard are recorded, the refused one included; the copy
  // tried before installation is not.
  EXPECT_EQ(clipboard->texts.size(), 2u);
}

TEST_F(PlatformHooksTest, AFrameIsReadThroughTheInstalledReadBackOrNotAtAll) {
  int answers = 0;
  // Starts true so that the false expected below can only come from the callback, which must run
  // once even when no read-back is installed.
  bool gotImage = true;
  gf::captureFrame(world_, [&](std::optional<gf::FrameImage> image) {
    ++answers;
    gotImage = image.has_value();
  });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(gotImage);
  auto readBack = std::make_shared<gf::RecordingReadBack>();
  gf::installFrameReadBack(world_, readBack);
  gf::captureFrame(world_, [&](std::optional<gf::FrameImage> image) { gotImage = image && image->valid(); });
  EXPECT_TRUE(gotImage);
  readBack->fail = true;
  gf::captureFrame(world_, [&](std::optional<gf::FrameImage> image) { gotImage = image.has_value(); });
  EXPECT_FALSE(gotImage);
}

TEST_F(PlatformHooksTest, AToastShowsItsTextSurvivesASceneLoadAndFadesAway) {
  gf::showToast(world_, "No video Available");
  gf::showToast(world_, "Tap Again To Exit");
  ASSERT_NE(toastObject(), nullptr);
  EXPECT_EQ(toastObject()->find("Text")->get<eng::Text>()->text, "Tap Again To Exit") << "the newest replaces the old";
  EXPECT_EQ(world_.context<gf::ToastLog>().shown.size(), 2u);
  world_.loadScene("hall");
  world_.step(0.1f);
  ASSERT_NE(toastObject(), nullptr);
  EXPECT_TRUE(toastObject()->activeSelf());
  // Forty steps of 0.1 make 4 seconds of world time, with no real waiting.
  for (int i = 0; i < 40; ++i) world_.step(0.1f);
  // The toast is switched off, not destroyed: the lookup must still find the object, as its result
  // is used here without a null check.
  EXPECT_FALSE(toastObject()->activeSelf()) << "gone after its time";
  gf::showToast(world_, "Shared Image");
  EXPECT_TRUE(toastObject()->activeSelf()) << "the same object shows the next toast";
}

}  // namespace
