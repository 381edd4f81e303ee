// The renderer drawing worlds into an off-screen software surface: what is drawn where,
// in which order and colour, with fills, mirroring, animation frames, texts, particles
// and the letterbox bars. No window or display needed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "app/renderer.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprites.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tests/app/software_target.h"

namespace {
namespace fs = std::filesystem;

// Channels are ints so that the difference of two colours can be negative without wrapping.
struct Rgb {
  int r, g, b;
};

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

// Writes a w x h picture, the left half `left` and the right half `right`.
void writePicture(const fs::path& file, int w, int h, Rgb left, Rgb right) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The right half takes what the division leaves: a width of 5 gives 2 and 3 columns, with no
  // column unpainted.
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, 255));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// The libraries are opened once for the suite, while each test has its own picture folder, world
// and target. A test fills world_, calls draw() and reads colours back with at() in canvas
// coordinates or pixel() in output pixels.
class RendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
  }
  // Closed in the reverse of the order they were opened, SDL last since the other two build on it.
  static void TearDownTestSuite() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }

  void SetUp() override { makeTarget(270, 480); }
  // Also runs at the start of makeTarget, so it has to work when nothing has been made yet: an
  // empty assets_ is skipped, and the error code keeps a failed removal from throwing.
  void TearDown() override {
    target_.reset();
    std::error_code ec;
    if (!assets_.empty()) fs::remove_all(assets_, ec);
  }

  // An output of w x h pixels (a quarter of the canvas when 270 x 480).
  void makeTarget(int w, int h) {
    // Clears an earlier target, so a test can call makeTarget again for another size. The call is
    // virtual: in StillLayerTest it drops plain_ too.
    TearDown();
    // The process id keeps test processes that run at the same time out of each other's folders.
    assets_ = fs::temp_directory_path() / ("gf-render-" + std::to_string(::getpid()));
    writePicture(assets_ / "Test/halves.png", 40, 20, kRed, kBlue);
    writePicture(assets_ / "Test/blue.png", 40, 20, kBlue, kBlue);
    // Gives the sprite's natural size, which a SpriteRenderer is drawn at times its scale. Images
    // take their size from the transform instead.
    world_.sprites().add("Test/halves", {{40, 20}, {}});
    // With prepared copies on, pictures are blitted straight into this surface.
    target_ = std::make_unique<testsupport::SoftwareTarget>(
        testsupport::SoftwareTargetDef{.width = w, .height = h, .assets = assets_, .blend = true, .blitIntoSurface = true});
  }

  // The present makes SDL carry out drawing it may still have queued; before it the surface can
  // lack part of the frame.
  void draw() {
    target_->renderer->draw(world_, target_->box);
    SDL_RenderPresent(target_->sdl);
  }

  Rgb pixel(int x, int y) const {
    // The pitch counts bytes, so the row is found on a byte pointer and only then indexed by
    // 32-bit pixels. Nothing checks the range: x and y must lie on the surface.
    const auto* row = static_cast<const Uint8*>(target_->surface->pixels) + y * target_->surface->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], target_->surface->format, &r, &g, &b);
    return {r, g, b};
  }
  // The colour drawn at a world point.
  Rgb at(eng::Vec2 world) const {
    // The canvas has its origin in the middle with y upwards. On the 270 x 480 output, a quarter
    // of the canvas, (0, 0) is pixel (135, 240) and (180, -180) is pixel (180, 285).
    const eng::Vec2 p = target_->box.toPixels(world);
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The tolerance is for each channel by itself and leaves room for the rounding of blending and
  // scaling.
  static bool same(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  Rgb background() const {
    const eng::Color c = target_->renderer->background;
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }

  // Without a sprite the image is a plain area of its colour. A test that wants a picture sets
  // `sprite` on the returned image, and `color` then tints it.
  eng::Image* plain(const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color color, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = world_.create(name, parent);
    o->transform().localPosition() = {at.x, at.y, 0};
    o->transform().size = size;
    auto* img = o->add<eng::Image>();
    img->color = color;
    return img;
  }
  eng::SpriteRenderer* sprite(const char* path, float scale) {
    eng::GameObject* o = world_.create("Sprite");
    // A negative scale turns both axes. The halves picture is the same from top to bottom, so only
    // the left-right change can be seen.
    o->transform().localScale = {scale, scale, 1};
    auto* sr = o->add<eng::SpriteRenderer>();
    sr->sprite = path;
    return sr;
  }

  // The order matters: world_ keeps a pointer to clock_, so the clock is made before it and
  // destroyed after it.
  eng::ManualWallClock clock_{0};
  eng::World world_{eng::WorldConfig{1, &clock_, nullptr}};
  fs::path assets_;
  std::unique_ptr<testsupport::SoftwareTarget> target_;
};

TEST_F(RendererTest, AnEmptySceneShowsTheTankWater) {
  draw();
  // The middle and two opposite corners: (-530, 950) is 10 canvas units inside the left and top
  // edges, pixel (2, 2).
  for (eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{-530, 950}, eng::Vec2{530, -950}})
    EXPECT_TRUE(same(at(p), background()));
}

TEST_F(RendererTest, PlainImagesCoverTheirRectangleInTheirColourAndAlpha) {
  // The square reaches 200 units each way from the middle, so (180, -180) is inside and (240, 0)
  // is 40 units outside.
  plain("Red", {0, 0}, {400, 400}, eng::Color{1, 0, 0, 1});
  // Translucent and wider than one solid tile of the software path (256 output pixels).
  plain("HalfGreen", {0, 560}, {1080, 800}, eng::Color{0, 1, 0, 0.5f});
  // The same scene is drawn both ways and must meet the same expectations. The green area begins
  // at y 160, so the point at y 170 tests it just above its lower edge and the points at x -535
  // and 535 near its sides.
  for (bool preparing : {false, true}) {
    SCOPED_TRACE(preparing ? "tiled (software renderer)" : "filled");
    target_->textures->setPreparing(preparing);
    draw();
    EXPECT_TRUE(same(at({0, 0}), kRed));
    EXPECT_TRUE(same(at({180, -180}), kRed));
    EXPECT_TRUE(same(at({240, 0}), background()));
    for (eng::Vec2 p : {eng::Vec2{0, 600}, eng::Vec2{-535, 170}, eng::Vec2{535, 950}}) {
      const Rgb mixed = at(p);
      // Alpha 0.5 leaves half of the picture's colour and half of the water's: 127 plus half the
      // water's green, while the red is only half the water's.
      EXPECT_NEAR(mixed.g, 255 / 2 + background().g / 2, 10) << "half the green over the water at " << p.x << "," << p.y;
      EXPECT_NEAR(mixed.r, background().r / 2, 10);
    }
  }
}

TEST_F(RendererTest, FillsShowThePartTheAmountSays) {
  eng::Image* bar = plain("Bar", {0, 500}, {400, 200}, eng::Color{1, 0, 0, 1});
  bar->fillMethod = eng::FillMethod::Horizontal;
  // The bar spans x -200 to 200, so half of it ends at 0: x -100 is filled and x 100 is not.
  bar->setFillAmount(0.5f);
  eng::Image* level = plain("Level", {0, 0}, {400, 400}, eng::Color{1, 0, 0, 1});
  level->fillMethod = eng::FillMethod::Vertical;
  // A quarter of the height of 400 is 100 units, so the fill covers y -200 to -100 and has ended
  // well before the middle.
  level->setFillAmount(0.25f);
  eng::Image* pie = plain("Pie", {0, -500}, {400, 400}, eng::Color{1, 0, 0, 1});
  pie->fillMethod = eng::FillMethod::Radial360;
  // The four points checked below lie 100 units from the pie's centre both ways, one in each
  // quarter, so a wrong start or direction lights another point.
  pie->setFillAmount(0.25f);
  draw();
  EXPECT_TRUE(same(at({-100, 500}), kRed)) << "horizontal fills grow from the left";
  EXPECT_TRUE(same(at({100, 500}), background()));
  EXPECT_TRUE(same(at({0, -150}), kRed)) << "vertical fills grow from the bottom";
  EXPECT_TRUE(same(at({0, 0}), background()));
  EXPECT_TRUE(same(at({-100, -600}), kRed)) << "a quarter pie: bottom to left, clockwise";
  EXPECT_TRUE(same(at({100, -600}), background()));
  EXPECT_TRUE(same(at({-100, -400}), background()));
  EXPECT_TRUE(same(at({100, -400}), background()));
}

TEST_F(RendererTest, LayersThenOrdersThenTreeOrderDecideWhatIsOnTop) {
  // Later names in the list lie over earlier ones. Both pairs below are built so that tree order
  // alone would give the opposite answer: the picture expected on top is made first each time.
  world_.sortingLayers = {"Default", "UI"};
  eng::GameObject* hud = world_.create("Hud");
  hud->add<eng::Canvas>()->sortingLayer = "UI";
  plain("RedOnTop", {0, 0}, {400, 400}, eng::Color{1, 0, 0, 1}, hud);
  plain("GreenLaterButBelow", {0, 0}, {400, 400}, eng::Color{0, 1, 0, 1});
  eng::GameObject* front = world_.create("Front");
  // Blue and green share the default layer, so here the sorting order decides, before tree order
  // is looked at.
  front->add<eng::Canvas>()->sortingOrder = 5;
  plain("BlueFront", {0, 600}, {200, 200}, eng::Color{0, 0, 1, 1}, front);
  eng::GameObject* back = world_.create("Back");
  plain("GreenBack", {0, 600}, {200, 200}, eng::Color{0, 1, 0, 1}, back);
  draw();
  EXPECT_TRUE(same(at({0, 0}), kRed));
  EXPECT_TRUE(same(at({0, 600}), kBlue));
}

TEST_F(RendererTest, SpritesMirrorByFlipAndByNegativeScaleAndShowAnimatorFrames) {
  struct Case {
    const char* name;
    bool flipX;
    float scale;
    Rgb left;
  };
  // One mirroring swaps the halves and two cancel out. Only the left colour is listed, since the
  // right one must be the other.
  const Case cases[] = {
      {"as drawn", false, 4, kRed},
      {"flipped", true, 4, kBlue},
      {"negative scale", false, -4, kBlue},
      {"flipped and negative: back to normal", true, -4, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SpriteRenderer* sr = sprite("Test/halves", c.scale);
    sr->flipX = c.flipX;
    draw();
    // At scale 4 the sprite covers 160 x 80 units, so x -40 and 40 are the middles of its halves
    // and y 60 is 20 units above its top edge.
    EXPECT_TRUE(same(at({-40, 0}), c.left));
    EXPECT_TRUE(same(at({40, 0}), c.left.r ? kBlue : kRed));
    EXPECT_TRUE(same(at({0, 60}), background())) << "natural size: 40 x 20 pixels times 4";
    world_.destroy(&sr->gameObject());
    // destroy() only marks the object; the flush removes it, so that the next case's sprite is
    // alone in the scene.
    world_.flushDeferred();
  }
  eng::SpriteRenderer* animated = sprite("Test/halves", 4);
  auto* anim = animated->gameObject().add<eng::Animator>();
  // The frame is blue on both sides, so the left point, red in the sprite itself, shows which of
  // the two was drawn.
  anim->states["swim"].frames = {"Test/blue"};
  anim->play("swim");
  draw();
  EXPECT_TRUE(same(at({-40, 0}), kBlue)) << "the animator's frame replaces the sprite";
}

TEST_F(RendererTest, PreparedCopiesForTheSoftwareRendererLookLikeDirectDrawing) {
  target_->textures->setPreparing(true);
  eng::SpriteRenderer* sr = sprite("Test/halves", 3);
  sr->flipX = true;
  // Halved green and partial alpha make both ways of drawing apply the tint and blend with the
  // water, not just copy pixels.
  sr->color = eng::Color{1, 0.5f, 1, 0.75f};
  const eng::Vec2 points[] = {{-40, 0}, {40, 0}, {0, 60}};
  auto look = [&] {
    std::vector<Rgb> seen;
    for (eng::Vec2 p : points) seen.push_back(at(p));
    return seen;
  };
  // Drawn here without the draw() helper because the returned stats are needed. This first frame
  // gives the look of direct drawing that the copy is compared with.
  app::RenderStats first = target_->renderer->draw(world_, target_->box);
  SDL_RenderPresent(target_->sdl);
  EXPECT_EQ(first.prepared, 0) << "a sprite is prepared once it is drawn alike for a few frames";
  const std::vector<Rgb> direct = look();
  app::RenderStats later;
  // The scene stays the same through these frames, so the sprite becomes steady and its copy is
  // made. `later` keeps the stats of the last frame only.
  for (int i = 0; i < 5; ++i) later = target_->renderer->draw(world_, target_->box);
  SDL_RenderPresent(target_->sdl);
  EXPECT_EQ(later.prepared, 1);
  const std::vector<Rgb> prepared = look();
  for (std::size_t i = 0; i < direct.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(same(direct[i], prepared[i], 12));
  }
  sr->transform().localScale = {2, 2, 1};
  // The copy fits one size, so a changed scale must not use it even in the first frame after the
  // change.
  EXPECT_EQ(target_->renderer->draw(world_, target_->box).prepared, 0) << "a new size is drawn directly until it is steady";
}

TEST_F(RendererTest, StraightBlitsCutFillsAndKeepToTheCanvas) {
  target_->textures->setPreparing(true);
  eng::GameObject* o = world_.create("Bar");
  o->transform().size = {400, 200};
  auto* img = o->add<eng::Image>();
  img->sprite = "Test/halves";
  img->fillMethod = eng::FillMethod::Horizontal;
  // The picture spans x -200 to 200 with red up to 0; a quarter shows only -200 to -100. The point
  // at x -20 would be red if the fill were not cut.
  img->setFillAmount(0.25f);
  for (int i = 0; i < 5; ++i) draw();  // steady: drawn from a prepared copy
  EXPECT_TRUE(same(at({-150, 0}), kRed)) << "the first quarter shows";
  EXPECT_TRUE(same(at({-20, 0}), background())) << "the rest of the red half is cut";
  EXPECT_TRUE(same(at({150, 0}), background()));
  img->setFillAmount(1);
  draw();
  EXPECT_TRUE(same(at({150, 0}), kBlue)) << "the same copy, cut no more";
  // Half off the canvas's left edge: clipped, nothing wraps to the other side.
  o->transform().localPosition() = {-540, 0, 0};
  // Centred on the left edge, only the blue half is on the canvas, from x -540 to -340. The point
  // at x 530 is where pixels running over the row's edge would appear.
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_TRUE(same(at({-500, 0}), kBlue));
  EXPECT_TRUE(same(at({530, 0}), background()));
}

TEST_F(RendererTest, TurnedImagesTurnAboutTheirCentre) {
  eng::Image* bar = plain("Bar", {0, 0}, {400, 80}, eng::Color{1, 0, 0, 1});
  // Turned by 90 degrees, the 400 x 80 bar stands 400 high and 80 wide: (0, 150) comes inside it
  // and (150, 0) falls outside.
  bar->transform().localEuler.z = 90;
  draw();
  EXPECT_TRUE(same(at({0, 150}), kRed));
  EXPECT_TRUE(same(at({150, 0}), background()));
}

TEST_F(RendererTest, MissingSpritesDrawNothingAndAreReportedOnce) {
  // Set up before the first frame, and two frames are drawn, so that a message repeated each frame
  // would be caught.
  eng::LogCapture log;
  eng::GameObject* o = world_.create("Ghost");
  o->transform().size = {400, 400};
  o->add<eng::Image>()->sprite = "Nowhere/7";
  draw();
  draw();
  EXPECT_TRUE(same(at({0, 0}), background()));
  const std::string& text = log.text();
  const auto first = text.find("sprite Nowhere/7 missing");
  ASSERT_NE(first, std::string::npos);
  // Searching from one character past the first hit finds only a second report.
  EXPECT_EQ(text.find("sprite Nowhere/7 missing", first + 1), std::string::npos) << text;
}

TEST_F(RendererTest, TextsAreDrawnAlignedInTheirRectangle) {
  // Without the fonts there is nothing to measure, so the test is skipped and not failed.
  if (!target_->texts->available()) GTEST_SKIP() << "the DejaVu fonts are not installed";
  eng::GameObject* o = world_.create("Label");
  o->transform().localPosition() = {0, 0, 0};
  o->transform().size = {1000, 300};
  auto* t = o->add<eng::Text>();
  t->text = "MMMM";
  t->fontSize = 120;
  t->bold = true;
  t->color = eng::Color{1, 1, 1, 1};
  t->align = eng::TextAlign::Left;
  draw();
  // Counts bright points in a band around the middle of the text. Steps of 4 units are one output
  // pixel across and steps of 8 two pixels down; the white text passes a red of 200 and the water
  // does not.
  auto inkBetween = [&](float x0, float x1) {
    int ink = 0;
    for (float x = x0; x < x1; x += 4)
      for (float y = -60; y <= 60; y += 8) ink += at({x, y}).r > 200;
    return ink;
  };
  // The box spans x -500 to 500. Each alignment is checked on both sides, since ink at one end
  // alone would also fit a text that fills the box.
  EXPECT_GT(inkBetween(-500, -100), 10) << "left-aligned text starts at the left edge";
  EXPECT_EQ(inkBetween(200, 500), 0);
  t->align = eng::TextAlign::Right;
  draw();
  EXPECT_EQ(inkBetween(-500, -200), 0);
  EXPECT_GT(inkBetween(100, 500), 10);
  t->maxVisibleCharacters = 0;
  draw();
  EXPECT_EQ(inkBetween(-500, 500), 0) << "nothing typed yet";
}

TEST_F(RendererTest, FadedTextsBlittedStraightLookLikeTheRenderersOwn) {
  if (!target_->texts->available()) GTEST_SKIP() << "the DejaVu fonts are not installed";
  eng::GameObject* o = world_.create("Label");
  o->transform().size = {1000, 300};
  auto* t = o->add<eng::Text>();
  t->text = "Fading";
  t->fontSize = 120;
  t->bold = true;
  for (float fade : {0.25f, 0.5f, 0.85f}) {
    SCOPED_TRACE(fade);
    t->color = eng::Color{1, 0.9f, 0.3f, fade};
    // The renderer's own textures first, then the straight blit of the packed picture.
    std::vector<Rgb> own, straight;
    // The order matches `into` below: false fills `own`, true fills `straight`. The whole output
    // is kept, so a difference outside the letters counts too.
    for (bool preparing : {false, true}) {
      target_->textures->setPreparing(preparing);
      draw();
      auto& into = preparing ? straight : own;
      for (int y = 0; y < target_->surface->h; ++y)
        for (int x = 0; x < target_->surface->w; ++x) into.push_back(pixel(x, y));
    }
    int differ = 0, ink = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
      // `ink` counts the pixels that differ from the water. Without it two frames that both lack
      // the text would agree and pass.
      differ += !same(own[i], straight[i], 3);
      ink += !same(own[i], background(), 3);
    }
    EXPECT_GT(ink, 500) << "the text shows";
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(RendererTest, ParticlesAreDrawnWhereTheSystemHasThem) {
  eng::GameObject* o = world_.create("Bubbles");
  o->transform().localPosition() = {0, -300, 0};
  auto* ps = o->add<eng::ParticleSystem>();
  ps->color = eng::Color{1, 1, 0, 1};
  ps->burst = 10;
  ps->rate = 0;
  // With no speed the particles do not travel from their emitter, and at 120 units each they cover
  // the point checked there.
  ps->speedRange = {0, 0};
  ps->sizeRange = {120, 120};
  ps->Play();
  world_.step(0.2f);
  draw();
  const Rgb c = at({0, -300});
  EXPECT_GT(c.r, 200);
  EXPECT_GT(c.g, 200);
  EXPECT_TRUE(same(at({0, 300}), background()));
}

TEST_F(RendererTest, ParticlesFromPreparedCopiesLookLikeThoseScaledFromTheirPicture) {
  // A round bubble with a soft rim, drawn by many particles of several sizes, tinted and
  // fading: first scaled from the decoded picture, then from copies prepared at their
  // sizes once they have been drawn alike for a few frames.
  SDL_Surface* bubble = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The distance of the pixel's middle from the centre, in radii. Alpha is (1 - d) * 400 held
      // within 0 to 255: full up to about 0.36, 200 halfway out, and 0 from the rim outwards, so
      // the corners are clear.
      const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
      static_cast<Uint32*>(bubble->pixels)[y * bubble->pitch / 4 + x] = SDL_MapRGBA(
          bubble->format, 200, static_cast<Uint8>(x * 8), 255, static_cast<Uint8>(std::clamp((1 - d) * 400, 0.0f, 255.0f)));
    }
  IMG_SavePNG(bubble, (assets_ / "Test/bubble.png").string().c_str());
  SDL_FreeSurface(bubble);
  eng::GameObject* o = world_.create("Bubbles");
  auto* ps = o->add<eng::ParticleSystem>();
  ps->sprite = "Test/bubble";
  ps->color = eng::Color{0.8f, 0.9f, 1, 0.7f};
  ps->burst = 40;
  ps->rate = 0;
  ps->lifetime = 4;
  ps->speedRange = {50, 400};
  ps->spreadDegrees = 180;
  // On this output the sizes come to between 7.5 and 22.5 pixels, so copies of several sizes are
  // needed.
  ps->sizeRange = {30, 90};
  ps->Play();
  world_.step(0.6f);  // spread out and faded in part
  target_->textures->setPreparing(true);
  // Draws one frame and returns its stats with a copy of every pixel. The world is not stepped
  // between calls, so each frame shows the same particles in the same places.
  auto frame = [&] {
    std::vector<Rgb> px;
    const app::RenderStats stats = target_->renderer->draw(world_, target_->box);
    for (int y = 0; y < target_->surface->h; ++y)
      for (int x = 0; x < target_->surface->w; ++x) px.push_back(pixel(x, y));
    return std::make_pair(stats, px);
  };
  const auto [scaledStats, scaled] = frame();
  EXPECT_EQ(scaledStats.prepared, 0);
  app::RenderStats stats;
  std::vector<Rgb> prepared;
  // std::tie replaces both values on every pass, so the stats and pixels compared below belong to
  // the last frame.
  for (int i = 0; i < 5; ++i) std::tie(stats, prepared) = frame();
  EXPECT_GT(stats.prepared, 30) << "most particles come from prepared copies";
  int differ = 0, ink = 0;
  for (std::size_t i = 0; i < scaled.size(); ++i) {
    differ += !same(scaled[i], prepared[i], 12);
    ink += !same(scaled[i], background(), 3);
  }
  EXPECT_GT(ink, 2000) << "the bubbles show";
  // Measured against the bubbles' own pixels: fewer than one in fifty may differ by more than 12
  // in a channel.
  EXPECT_LT(differ, ink / 50) << "only a few rim pixels differ";
}

// A scene whose first picture covers the canvas continues into the bars, darkened and
// blurred: red beside the red half, blue beside the blue one, never as bright.
TEST_F(RendererTest, BarsShowTheScenesBackgroundPictureSoftened) {
  // The canvas is scaled by 480 / 1920, a quarter, and so is 270 pixels wide. That leaves a bar of
  // 105 pixels on each side, and columns 5 and 474 lie in them.
  makeTarget(480, 480);
  eng::Image* bg = plain("Background", {0, 0}, {app::kCanvasWidth, app::kCanvasHeight}, eng::Color{1, 1, 1, 1});
  bg->sprite = "Test/halves";
  // Both ways of drawing the bars have to meet the same limits.
  for (bool preparing : {false, true}) {
    SCOPED_TRACE(preparing ? "straight into the pixels (software renderer)" : "through a texture");
    target_->textures->setPreparing(preparing);
    draw();
    const Rgb left = pixel(5, 240), right = pixel(474, 240);
    // The lower limit rules out a black bar and the upper one an undarkened picture. The other
    // channel must stay under a quarter, so blurring may not carry blue over to the red side.
    EXPECT_GT(left.r, 40) << "the red half's side is reddish";
    EXPECT_LT(left.r, 200) << "and darkened";
    EXPECT_LT(left.b, left.r / 4);
    EXPECT_GT(right.b, 40) << "the blue half's side is bluish";
    EXPECT_LT(right.b, 200);
    EXPECT_LT(right.r, right.b / 4);
    EXPECT_TRUE(same(at({-300, 0}), kRed)) << "the canvas itself is drawn as before";
    EXPECT_TRUE(same(at({300, 0}), kBlue));
  }
}

TEST_F(RendererTest, BarsStayBlackWhateverTheSceneDraws) {
  makeTarget(480, 480);  // wider than the canvas: bars left and right
  // Reaches 2,500 units each way, far past the canvas on every side, but is a plain colour with no
  // picture to continue into the bars.
  plain("Huge", {0, 0}, {5000, 5000}, eng::Color{1, 0, 0, 1});
  draw();
  EXPECT_TRUE(same(pixel(5, 240), Rgb{0, 0, 0}));
  EXPECT_TRUE(same(pixel(474, 240), Rgb{0, 0, 0}));
  EXPECT_TRUE(same(pixel(240, 240), kRed));
}

}  // namespace

// The still layer: a tank drawn with it and the same tank drawn item by item give the
// same pixels, frame after frame, whatever changes in it.
class StillLayerTest : public RendererTest {
 public:  // the table of changes below reaches into the tank
  using RendererTest::world_;
  void SetUp() override {
    // Must come first: it makes the target and the folder the pictures below are saved in.
    RendererTest::SetUp();
    // A tank picture three canvases wide with a pattern that shows any shift, and a
    // decoration with translucent edges.
    SDL_Surface* tank = SDL_CreateRGBSurfaceWithFormat(0, 810, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    // At 810 x 480 the picture matches the tank's 3240 x 1920 units at a quarter scale, one
    // picture pixel to one output pixel. Neighbouring pixels differ, so even a shift by a single
    // pixel shows in the comparison.
    for (int y = 0; y < tank->h; ++y)
      for (int x = 0; x < tank->w; ++x)
        static_cast<Uint32*>(tank->pixels)[y * tank->pitch / 4 + x] =
            SDL_MapRGBA(tank->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), static_cast<Uint8>((x ^ y) * 3), 255);
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(tank, SDL_PIXELFORMAT_RGB24, 0);  // no alpha channel, as tank art
    IMG_SavePNG(opaque, (assets_ / "Test/tank.png").string().c_str());
    SDL_FreeSurface(opaque);
    SDL_Surface* deco = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    // Alpha grows by 4 with each step of x + y, from clear in one corner to full at x + y = 64, so
    // a wrong order or a second blending of decorations changes pixels.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        static_cast<Uint32*>(deco->pixels)[y * deco->pitch / 4 + x] =
            SDL_MapRGBA(deco->format, 200, static_cast<Uint8>(x * 6), 40, static_cast<Uint8>(std::min(255, (x + y) * 4)));
    IMG_SavePNG(deco, (assets_ / "Test/deco.png").string().c_str());
    SDL_FreeSurface(tank);
    SDL_FreeSurface(deco);
    // The same size as the first tank picture but one flat colour, so replacing one by the other
    // changes the look and not the layout.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 810, 480, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(other, nullptr, SDL_MapRGB(other->format, 30, 160, 90));
    IMG_SavePNG(other, (assets_ / "Test/tank2.png").string().c_str());
    SDL_FreeSurface(other);

    target_->textures->setPreparing(true);
    // The reference target has the same size, folder and settings and differs only in keeping no
    // still layer. Whatever differs between the two surfaces therefore comes from the layer.
    plain_ = std::make_unique<testsupport::SoftwareTarget>(testsupport::SoftwareTargetDef{
        .width = target_->surface->w, .height = target_->surface->h, .assets = assets_, .blend = true, .blitIntoSurface = true});
    plain_->textures->setPreparing(true);
    plain_->renderer->keepStillLayer = false;

    buildTank();
  }
  // The tank picture, six decorations, a filling bar and a fish over them.
  void buildTank() {
    tank_ = world_.create("Tank");
    tank_->transform().size = {3240, 1920};
    tank_->add<eng::Image>()->sprite = "Test/tank";
    // The decorations stand 180 units apart and are 172 wide, so neighbours do not overlap at
    // first. Moving one by 40 units brings it over the next.
    for (int i = 0; i < 6; ++i) decorations_.push_back(decoration({-450.0f + 180 * i, -600.0f + 40 * i}));
    // The bar hangs on the tank and moves with it. With the tank picture and six decorations it
    // makes the 8 still items that settle() waits for.
    bar_ = plain("Bar", {300, 200}, {400, 60}, eng::Color{0.2f, 0.9f, 0.3f, 0.6f}, tank_);
    bar_->fillMethod = eng::FillMethod::Horizontal;
    bar_->setFillAmount(0.7f);
    // The fish uses the decoration's picture, whose natural size was registered when the
    // decorations were made, so it is built after them.
    fish_ = world_.create("Fish", tank_);
    fish_->transform().localScale = {4, 4, 1};
    auto* fish = fish_->add<eng::SpriteRenderer>();
    fish->sprite = "Test/deco";
    fish->sortingOrder = 10;  // over the decorations
  }
  void TearDown() override {
    // The reference target goes before the base removes the picture folder both targets use.
    plain_.reset();
    RendererTest::TearDown();
  }

  eng::GameObject* decoration(eng::Vec2 at) {
    eng::GameObject* o = world_.create("Decoration", tank_);
    o->transform().localPosition() = {at.x, at.y, 0};
    o->transform().localScale = {4.3f, 4.3f, 1};
    auto* sr = o->add<eng::SpriteRenderer>();
    sr->sprite = "Test/deco";
    world_.sprites().add("Test/deco", {{40, 40}, {}});
    return o;
  }

  // One frame with and without the layer, the fish swimming on; the number of pixels
  // that differ.
  int frame() {
    // 7.3 units are about 1.8 output pixels, so the fish moves in every frame and does not come to
    // rest in the layer. It moves once, before both drawings, so both show the same world.
    fish_->transform().localPosition().x += 7.3f;
    stats_ = target_->renderer->draw(world_, target_->box);
    SDL_RenderPresent(target_->sdl);
    plain_->renderer->draw(world_, plain_->box);
    SDL_RenderPresent(plain_->sdl);
    int differ = 0;
    for (int y = 0; y < target_->surface->h; ++y) {
      const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target_->surface->pixels) + y * target_->surface->pitch);
      const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(plain_->surface->pixels) + y * plain_->surface->pitch);
      // Whole 32-bit pixels are compared with no tolerance: the layer has to give exactly the
      // pixels of drawing item by item.
      for (int x = 0; x < target_->surface->w; ++x) differ += a[x] != b[x];
    }
    return differ;
  }
  // Every frame after a change looks as drawn item by item; the layer is drawn again
  // for it once or twice, not every frame, and holds the changed item again later.
  void afterChange() {
    int redraws = 0, differ = 0;
    // Runs past the rest time, so the changed item can leave the layer and be taken in again. Only
    // the first differing frame is reported, since `differ` is no longer 0 afterwards.
    for (int i = 0; i < app::StaticLayer::kMoverRestFrames + 10; ++i) {
      const int d = frame();
      if (d > 0 && differ == 0) ADD_FAILURE() << d << " pixels differ " << i << " frames after the change";
      differ += d;
      redraws += stats_.stillRedrawn ? 1 : 0;
    }
    // Seven and not eight, because a decoration sold or put away leaves one item fewer.
    EXPECT_GE(stats_.still, 7) << "once still long enough the changed item is back in the layer";
    EXPECT_GE(redraws, 1);
    EXPECT_LE(redraws, 2) << "a change costs a redraw or two, not one a frame";
  }
  // Frames until the layer holds the tank and its decorations.
  void settle() {
    // Stops as soon as the layer holds all 8 items, or after twice the rest time. The frames on
    // the way must match already. stats_ has to be fresh, since an old count of 8 would end the
    // loop before its first frame.
    for (int i = 0; i < 2 * app::StaticLayer::kMoverRestFrames && stats_.still < 8; ++i) ASSERT_EQ(frame(), 0);
    ASSERT_GE(stats_.still, 8) << "the tank, six decorations and the bar lie still";
  }

  // On the screen: a turned badge and a timer's pie (returned, to be filled as a test
  // goes); in the tank, rising bubbles.
  eng::Image* addBadgeTimerAndBubbles(eng::GameObject* screen) {
    eng::Image* badge = plain("Badge", {-300, -300}, {160, 160}, eng::Color{1, 0.8f, 0, 1}, screen);
    badge->transform().localEuler.z = 30;
    eng::Image* timer = plain("Timer", {300, -300}, {200, 200}, eng::Color{1, 1, 1, 1}, screen);
    timer->sprite = "Test/halves";
    timer->fillMethod = eng::FillMethod::Radial360;
    // The bubbles hang on the tank and so pan with it. Their order of 15 puts them over the fish
    // at 10 and under a screen at 20. At 12 a second living 3 seconds, about 36 are in the water
    // once the stream is steady; they move only when the test steps the world.
    eng::GameObject* bubbles = world_.create("Bubbles", tank_);
    bubbles->transform().localPosition() = {100, -800, 0};
    auto* ps = bubbles->add<eng::ParticleSystem>();
    ps->color = eng::Color{0.8f, 0.9f, 1, 0.6f};
    ps->loop = true;
    ps->rate = 12;
    ps->lifetime = 3;
    ps->speedRange = {200, 300};
    ps->sizeRange = {20, 40};
    ps->sortingOrder = 15;
    ps->Play();
    return timer;
  }


  std::unique_ptr<testsupport::SoftwareTarget> plain_;  // draws every item, keeps no still layer
  // These point at objects of the present tank. Destroying the tank leaves them dangling until
  // buildTank() sets them again, and decorations_ has to be cleared by hand.
  eng::GameObject* tank_ = nullptr;
  eng::GameObject* fish_ = nullptr;
  eng::Image* bar_ = nullptr;
  std::vector<eng::GameObject*> decorations_;
  // The stats of target_'s last frame, set by frame(); plain_'s stats are not kept.
  app::RenderStats stats_;
};

TEST_F(StillLayerTest, ATankPanningByFractionsKeepsItsLayerAndItsPixels) {
  settle();
  for (int i = 0; i < 30; ++i) {
    tank_->transform().localPosition().x += 3.37f;  // under a pixel and more at a quarter scale
    // The fish still swims within the tank while the tank pans, so each frame joins a shifted
    // layer with an item moving over it.
    ASSERT_EQ(frame(), 0) << "frame " << i;
    EXPECT_FALSE(stats_.stillRedrawn) << "the whole tank moves: its layer holds";
    EXPECT_GE(stats_.still, 8);
  }
}

TEST_F(StillLayerTest, OverTheLayerOnlyWhatChangedIsDrawnAgainAndLooksTheSame) {
  // A screen over the tank: a translucent bar the fish swims under, a label, a counter
  // that changes now and then, a turned badge, a timer's pie and rising bubbles.
  eng::GameObject* screen = world_.create("Screen");
  auto* canvas = screen->add<eng::Canvas>();
  // Above the fish at 10 and the bubbles at 15, so both pass under the translucent shade and have
  // to be blended again beneath it.
  canvas->sortingOrder = 20;
  plain("Shade", {0, 0}, {1080, 200}, eng::Color{0, 0, 0.2f, 0.5f}, screen);
  eng::GameObject* label = world_.create("Label", screen);
  label->transform().localPosition() = {-200, 600, 0};
  label->transform().size = {400, 100};
  auto* text = label->add<eng::Text>();
  text->text = "Coins";
  text->fontSize = 60;
  eng::GameObject* counter = world_.create("Counter", screen);
  counter->transform().localPosition() = {200, 600, 0};
  counter->transform().size = {400, 100};
  auto* count = counter->add<eng::Text>();
  count->fontSize = 60;
  eng::Image* timer = addBadgeTimerAndBubbles(screen);
  // Partial frames are weighed against the drawing threads: as many on every machine.
  target_->renderer->setDrawThreads(4);
  int partly = 0;
  for (int i = 0; i < 200; ++i) {
    // The text changes every 30 frames, from 100 up to 106, while the pie changes in each frame
    // and starts over after 90. So there are frames with few changes and frames with more.
    count->text = std::to_string(100 + i / 30);
    timer->setFillAmount(static_cast<float>(i % 90) / 90);
    world_.step(1.0f / 60);
    ASSERT_EQ(frame(), 0) << "frame " << i;
    // stats_.parts is above 0 when the frame drew only parts again. The early frames, before the
    // layer holds, need not be partial, so the limit below is half of the 200.
    partly += stats_.parts > 0 ? 1 : 0;
  }
  EXPECT_GT(partly, 100) << "once the layer holds, most frames draw only parts again";
}

TEST_F(StillLayerTest, EveryChangeToWhatLiesStillRedrawsTheLayer) {
  // A change reaches into the fixture through its argument, so the table holds plain functions and
  // each runs on the tank built for its own case.
  struct Change {
    const char* what;
    std::function<void(StillLayerTest&)> apply;
  };
  const Change changes[] = {
      {"a decoration moved", [](StillLayerTest& t) { t.decorations_[2]->transform().localPosition().x += 40; }},
      {"a decoration bought", [](StillLayerTest& t) { t.decoration({100, -500}); }},
      {"a decoration sold",
       [](StillLayerTest& t) {
         t.world_.destroy(t.decorations_[1]);
         // Without the flush the destroyed decoration could still be in the next frame. Its
         // pointer stays in decorations_ but is not used again before the next case clears the
         // list.
         t.world_.flushDeferred();
       }},
      {"a decoration put away", [](StillLayerTest& t) { t.decorations_[3]->setActive(false); }},
      {"a decoration mirrored", [](StillLayerTest& t) { t.decorations_[4]->get<eng::SpriteRenderer>()->flipX = true; }},
      {"a decoration tinted",
       [](StillLayerTest& t) { t.decorations_[0]->get<eng::SpriteRenderer>()->color = eng::Color{1, 0.5f, 0.5f, 1}; }},
      {"a decoration in front of another", [](StillLayerTest& t) { t.decorations_[2]->get<eng::SpriteRenderer>()->sortingOrder = 1; }},
      {"another tank picture", [](StillLayerTest& t) { t.tank_->get<eng::Image>()->sprite = "Test/tank2"; }},
      {"the bar filled further", [](StillLayerTest& t) { t.bar_->setFillAmount(0.9f); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Each case starts with a new tank, so changes do not add up. The first pass removes the one
    // SetUp built.
    world_.destroy(tank_);
    world_.flushDeferred();
    // The decorations were children of the tank and went with it, so the old pointers are dropped
    // before buildTank() adds six new ones.
    decorations_.clear();
    buildTank();
    // Both drawn from nothing again: prepared copies made alike.
    target_->renewPictures();
    // The switches are set again after renewPictures(), as in SetUp, so that both targets prepare
    // copies and plain_ draws without the layer.
    target_->textures->setPreparing(true);
    plain_->renewPictures();
    plain_->textures->setPreparing(true);
    plain_->renderer->keepStillLayer = false;
    // Clears the count of the last case; otherwise settle() would see enough still items and
    // return before drawing a frame.
    stats_ = {};
    settle();
    change.apply(*this);
    afterChange();
  }
}

TEST_F(StillLayerTest, BandsOnSeveralThreadsDrawThePixelsOfOneThread) {
  // Over the tank: a translucent shade, texts (one faded), a turned badge (drawn by the
  // renderer itself, between two batches of bands), a timer's pie and rising bubbles; the
  // fish, four times its picture, crosses band edges whatever their height.
  eng::GameObject* screen = world_.create("Screen");
  screen->add<eng::Canvas>()->sortingOrder = 20;
  plain("Shade", {0, 100}, {1080, 230}, eng::Color{0, 0, 0.2f, 0.5f}, screen);
  // The name is also the text shown. The returned text lets the test change the counter as it
  // goes.
  auto label = [&](const char* name, eng::Vec2 at, eng::Color colour) {
    eng::GameObject* o = world_.create(name, screen);
    o->transform().localPosition() = {at.x, at.y, 0};
    o->transform().size = {400, 100};
    auto* t = o->add<eng::Text>();
    t->text = name;
    t->fontSize = 60;
    t->color = colour;
    return t;
  };
  eng::Text* counter = label("Counter", {200, 600}, eng::Color{1, 1, 1, 1});
  label("Faded", {-200, 450}, eng::Color{1, 1, 0.5f, 0.5f});
  eng::Image* timer = addBadgeTimerAndBubbles(screen);

  // The canvas keeps its shape in each size: 330 x 480 leaves 30 pixels on each side and 270 x 560
  // leaves 40 above and below. At 283 x 491 the height decides the scale, about 0.256, and the
  // canvas is some 276.2 pixels wide.
  const struct {
    int w, h;
    const char* what;
  } sizes[] = {{270, 480, "the canvas filling the output"},
               {330, 480, "bars beside the canvas"},
               {270, 560, "bars above and below"},
               {283, 491, "odd sizes: bands of odd heights, a canvas off whole pixels"}};
  // From two bands to 64, which on 480 rows makes bands of only seven or eight rows. The failure
  // message below gives the entry 0 as 16 bands.
  const int bandCounts[] = {0, 2, 3, 7, 13, 64};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.what);
    // Every size gets a new pair of targets, so no layer or copy is carried over from another
    // size.
    auto make = [&] {
      auto t = std::make_unique<testsupport::SoftwareTarget>(testsupport::SoftwareTargetDef{
          .width = size.w, .height = size.h, .assets = assets_, .blend = true, .blitIntoSurface = true});
      t->textures->setPreparing(true);
      return t;
    };
    // The same threads (which the choice of partial frames weighs), one band or many.
    auto one = make(), many = make();
    one->renderer->setDrawThreads(4);
    // The one-band target is the reference and stays at 1 throughout, while the other changes its
    // count in every frame.
    one->renderer->drawBands = 1;
    many->renderer->setDrawThreads(4);
    int partly = 0, redrawn = 0, batches = 0, held = 0;
    for (int i = 0; i < 400; ++i) {
      // The fish swims for a while, then the tank pans under it, then the fish rests
      // while a decoration moves (the layer drawn again in its place) and the counter
      // and the timer change (parts of the canvas drawn again).
      if (i < 100 || (i >= 150 && i < 200)) fish_->transform().localPosition().x += 7.3f;
      if (i >= 100 && i < 150) tank_->transform().localPosition().x -= 3.37f;
      // A single move long after the fish and the tank came to rest at frame 200, so the layer has
      // settled and must be drawn again for this alone.
      if (i == 330) decorations_[2]->transform().localPosition().x += 40;
      counter->text = std::to_string(100 + i / 30);
      timer->setFillAmount(static_cast<float>(i % 90) / 90);
      world_.step(1.0f / 60);
      // Taking the next count in each frame also tests that a layer drawn with one number of bands
      // is right when used with another.
      many->renderer->drawBands = bandCounts[i % std::size(bandCounts)];
      const app::RenderStats a = one->renderer->draw(world_, one->box);
      const app::RenderStats b = many->renderer->draw(world_, many->box);
      SDL_RenderPresent(one->sdl);
      SDL_RenderPresent(many->sdl);
      int differ = 0;
      for (int y = 0; y < size.h; ++y) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(one->surface->pixels) + y * one->surface->pitch);
        const auto* q = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(many->surface->pixels) + y * many->surface->pitch);
        for (int x = 0; x < size.w; ++x) differ += p[x] != q[x];
      }
      ASSERT_EQ(differ, 0) << "frame " << i << " in " << (many->renderer->drawBands ? many->renderer->drawBands : 16)
                           << " bands";
      // Both must choose the same parts to draw again; otherwise equal pixels would not show that
      // the bands did the same work.
      ASSERT_EQ(a.parts, b.parts) << "frame " << i;
      partly += b.parts > 0 ? 1 : 0;
      redrawn += b.stillRedrawn ? 1 : 0;
      // The highest values over the run are kept, since a single frame need not have several
      // batches or a full layer.
      batches = std::max(batches, b.batches);
      held = std::max(held, b.still);
    }
    EXPECT_GT(partly, 50) << "partial frames were drawn in bands too";
    EXPECT_GE(redrawn, 2) << "the layer was drawn (and drawn again) in bands";
    EXPECT_GE(held, 8);
    EXPECT_GE(batches, 2) << "the turned badge split a frame's bands in two batches";
  }
}

TEST_F(RendererTest, AFrameDecodesThePicturesItShowsAndNotTheInvisibleOnes) {
  auto picture = [&](const char* name, const char* sprite, float alpha) {
    eng::Image* img = plain(name, {0, 0}, {100, 50}, eng::Color{1, 1, 1, alpha});
    img->sprite = sprite;
    return img;
  };
  picture("Shown", "Test/halves", 1);
  // Placed over the shown picture at alpha 0: it is in the scene and active, yet its picture must
  // not be decoded until it can be seen.
  eng::Image* hidden = picture("TapArea", "Test/blue", 0);
  draw();
  EXPECT_EQ(target_->textures->decodes(), 1) << "the invisible picture was decoded too";
  hidden->color.a = 1;
  draw();
  EXPECT_EQ(target_->textures->decodes(), 2);
  // Many new drawables at once (a restored tank's fish) all come out in one frame.
  for (int i = 0; i < 40; ++i) picture("Fish", i % 2 ? "Test/halves" : "Test/blue", 1)->transform().localPosition() = {
                                   static_cast<float>(i * 10 - 200), 300, 0};
  draw();
  EXPECT_TRUE(same(at({165, 300}), kRed)) << "the last one, on top";
  EXPECT_TRUE(same(at({215, 300}), kBlue));
  EXPECT_EQ(target_->textures->decodes(), 2) << "pictures already decoded are decoded again";
}

TEST_F(RendererTest, PiesOfPreparedPicturesBlittedStraightLookLikeTheRenderersOwn) {
  // The renderer's own triangles on a second surface (no prepared copies) beside the
  // straight blit of the prepared copy, for pies of every size, mirrored or not.
  SDL_Surface* ownSurface = SDL_CreateRGBSurfaceWithFormat(0, target_->surface->w, target_->surface->h, 32, target_->surface->format->format);
  SDL_Renderer* ownSdl = SDL_CreateSoftwareRenderer(ownSurface);
  SDL_SetRenderDrawBlendMode(ownSdl, SDL_BLENDMODE_BLEND);
  {
    // The inner block ends these before their SDL renderer is destroyed. Preparing stays unset on
    // ownTextures, so `own` draws the pie directly each time.
    app::TextureCache ownTextures(ownSdl, assets_);
    app::TextRenderer ownTexts(ownSdl);
    app::Renderer own(ownSdl, ownTextures, ownTexts, ownSurface);
    target_->textures->setPreparing(true);
    eng::GameObject* o = world_.create("Pie");
    o->transform().size = {400, 400};
    auto* img = o->add<eng::Image>();
    img->sprite = "Test/halves";
    img->fillMethod = eng::FillMethod::Radial360;
    img->color = eng::Color{1, 1, 1, 0.8f};
    const struct {
      float amount;
      bool mirrored;
    } cases[] = {{0.1f, false}, {0.3f, false}, {0.5f, true}, {0.62f, false}, {0.9f, true}, {1.0f, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "amount " << c.amount << (c.mirrored ? " mirrored" : ""));
      img->setFillAmount(c.amount);
      // A scale of -1 in x mirrors the pie about its centre without changing its place or size.
      o->transform().localScale = {c.mirrored ? -1.0f : 1.0f, 1, 1};
      app::RenderStats stats;
      // Five frames let the copy be made again should a new amount or mirroring need another one;
      // the stats of the last frame show whether it was used.
      for (int i = 0; i < 5; ++i) stats = target_->renderer->draw(world_, target_->box);
      SDL_RenderPresent(target_->sdl);
      EXPECT_EQ(stats.prepared, 1) << "drawn from the prepared copy";
      own.draw(world_, target_->box);
      SDL_RenderPresent(ownSdl);
      int differ = 0;
      for (int y = 0; y < target_->surface->h; ++y)
        for (int x = 0; x < target_->surface->w; ++x) {
          const auto* a = static_cast<const Uint8*>(target_->surface->pixels) + y * target_->surface->pitch + x * 4;
          const auto* b = static_cast<const Uint8*>(ownSurface->pixels) + y * ownSurface->pitch + x * 4;
          // A pixel counts once when any of its first three bytes is off by more than 24; the
          // fourth is left out. The limit of 800 is 8 percent of the 100 x 100 pixel pie.
          differ += std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 || std::abs(a[2] - b[2]) > 24;
        }
      // The renderer's triangles leave out some pixels of their edges and of the
      // picture's border; the straight pie has every pixel whose centre is in it.
      EXPECT_LT(differ, 800) << "of the pie's 10,000 pixels only some on its edges differ";
    }
  }
  // The renderer draws into ownSurface, so it is destroyed before that surface is freed.
  SDL_DestroyRenderer(ownSdl);
  SDL_FreeSurface(ownSurface);
}
