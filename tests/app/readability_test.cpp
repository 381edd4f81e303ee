// Every screen of the gallery (docs/screens/screens.txt), built headless as the runner
// builds it, read as a player reads it: each visible text, laid out with the window's
// fonts at the canvas's own size, fits its box (no line wider than the box, no more
// lines than its height holds, no word cut in two) and stands out from what is drawn
// behind it; every visible text and control lies on the 1080x1920 canvas, and a
// panel's buttons lie inside its frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/letterbox.h"
#include "app/renderer.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "app/text_metrics.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "tests/app/software_target.h"
#include "tests/support/scratch_save.h"

namespace {
namespace fs = std::filesystem;

// Faults already seen on screens whose owners are changing them; each is
// "object path: fault" (on whichever screen shows it). A fault not in this list fails,
// and so does an entry that no longer happens on any screen (take it out).
const std::set<std::string> kKnownFaults = {};

struct Screen {
  std::string name, scene;
  std::vector<std::string> save;
  std::vector<std::pair<double, std::string>> steps;
  double shot = 0;
};

std::vector<Screen> readScreens(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Screen> screens;
  std::string raw;
  while (std::getline(in, raw)) {
    std::string line = raw.substr(0, raw.find('#'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) continue;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (verb == "screen") {
      Screen s;
      std::istringstream w(rest);
      w >> s.name >> s.scene;
      screens.push_back(s);
      continue;
    }
    if (screens.empty()) {
      ADD_FAILURE() << file << ": " << raw << ": before the first screen line";
      continue;
    }
    Screen& s = screens.back();
    if (verb == "save") {
      s.save.push_back(rest);
    } else if (verb == "do") {
      std::istringstream w(rest);
      double at = 0;
      w >> at;
      std::string command;
      std::getline(w >> std::ws, command);
      s.steps.emplace_back(at, command);
    } else if (verb == "shot") {
      s.shot = std::stod(rest);
    } else {
      ADD_FAILURE() << file << ": unknown line: " << raw;
    }
  }
  return screens;
}

std::string pathOf(const eng::GameObject& o) {
  std::string path = o.name();
  for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

const eng::GameObject& rootOf(const eng::GameObject& o) {
  const eng::GameObject* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

// `now -2d` (d, h, m, s): that long before the screen's moment.
bool relativeNow(const std::string& line, double* secondsBefore) {
  if (line.rfind("now -", 0) != 0 || line.size() < 7) return false;
  const double n = std::stod(line.substr(5));
  const char unit = line.back();
  *secondsBefore = n * (unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
  return true;
}

// The moment every screen is made (the window uses the real clock).
constexpr std::int64_t kScreenMoment = 1797768000LL * 1000000;  // 2026-12-20 12:00:00 UTC

constexpr float kInvisibleAlpha = 2.0f / 255;  // as the renderer: below this nothing shows
constexpr float kSlack = 1;                     // canvas units: rounding
constexpr float kFrameBorder = 20;              // canvas units: a panel picture's drawn border

struct Fault {
  std::string screen, what, detail;  // what: "object path: fault"
};

std::string rectText(eng::Vec2 centre, float halfW, float halfH) {
  return " (x " + std::to_string(static_cast<int>(centre.x - halfW)) + ".." +
         std::to_string(static_cast<int>(centre.x + halfW)) + ", y " + std::to_string(static_cast<int>(centre.y - halfH)) +
         ".." + std::to_string(static_cast<int>(centre.y + halfH)) + ")";
}

// A text where the renderer puts it, for the contrast pass.
struct PlacedText {
  const eng::GameObject* object;
  eng::Color color;
  eng::Vec2 centre;
  float halfW, halfH;
  std::string quoted;
};

struct Checker {
  app::FontSet fonts;
  std::vector<Fault> faults;
  std::vector<PlacedText> placed;  // this screen's

  void add(const std::string& screen, const eng::GameObject& o, const std::string& fault, std::string detail = {}) {
    faults.push_back({screen, pathOf(o) + ": " + fault, std::move(detail)});
  }

  bool onCanvas(eng::Vec2 centre, float halfW, float halfH) const {
    return centre.x - halfW >= -app::kCanvasWidth / 2 - kSlack && centre.x + halfW <= app::kCanvasWidth / 2 + kSlack &&
           centre.y - halfH >= -app::kCanvasHeight / 2 - kSlack && centre.y + halfH <= app::kCanvasHeight / 2 + kSlack;
  }

  void text(const std::string& screen, const eng::DrawItem& item) {
    const auto& txt = static_cast<const eng::Text&>(*item.component);
    if (txt.color.a < kInvisibleAlpha || txt.text.empty() || txt.maxVisibleCharacters == 0) return;
    const eng::Transform& t = item.object->transform();
    const eng::Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    TTF_Font* font = fonts.font(txt.bold, static_cast<int>(std::lround(txt.fontSize)));
    ASSERT_NE(font, nullptr);
    const bool wraps = txt.wrap && t.size.x > 0;
    const app::TextBlock block = app::measureBlock(font, txt.text, wraps ? t.size.x : 0);
    const std::string quoted = "\"" + txt.text.substr(0, 40) + (txt.text.size() > 40 ? "...\"" : "\"");
    if (t.size.x > 0 && static_cast<float>(block.width) > t.size.x + kSlack)
      add(screen, *item.object, "text " + quoted + " is " + std::to_string(block.width) + " wide in a box of " +
                                    std::to_string(static_cast<int>(t.size.x)));
    if (block.brokenWord) add(screen, *item.object, "text " + quoted + " cuts a word: its box is too narrow");
    // Lines above the last take their whole spacing; the last one its em, the height of
    // its letters from the tallest to the lowest (the gap under it only spaces lines).
    const int pixelSize = static_cast<int>(std::lround(txt.fontSize));
    const int inked = static_cast<int>(block.lines.size() - 1) * block.lineSkip + pixelSize;
    if (t.size.y > 0 && static_cast<float>(inked) > t.size.y + kSlack)
      add(screen, *item.object, "text " + quoted + " has " + std::to_string(block.lines.size()) + " line(s), " +
                                    std::to_string(inked) + " high in a box of " +
                                    std::to_string(static_cast<int>(t.size.y)));
    // Where the renderer puts the block.
    const float blockW = static_cast<float>(block.width) * std::fabs(scale.x);
    const float blockH = static_cast<float>(inked) * std::fabs(scale.y);
    const float halfBox = std::fabs(item.size.x) / 2;
    float left = -blockW / 2;
    if (txt.align == eng::TextAlign::Left) left = -halfBox;
    else if (txt.align == eng::TextAlign::Right) left = halfBox - blockW;
    const eng::Vec2 centre{item.position.x + left + blockW / 2, item.position.y};
    if (!onCanvas(centre, blockW / 2, blockH / 2))
      add(screen, *item.object, "text " + quoted + " lies off the screen", rectText(centre, blockW / 2, blockH / 2));
    placed.push_back({item.object, txt.color, centre, blockW / 2, blockH / 2, quoted});
  }

  // A control of the screen's interface (the "Canvas" root; the tank's fish and
  // decorations swim and pan out of view by design).
  void control(const std::string& screen, const eng::DrawItem& item) {
    const auto* button = item.object->get<eng::Button>();
    if (!button || button->onClick.empty() || !item.hittable) return;
    if (rootOf(*item.object).name() != "Canvas") return;
    const float halfW = std::fabs(item.size.x) / 2, halfH = std::fabs(item.size.y) / 2;
    if (!onCanvas(item.position.xy(), halfW, halfH)) {
      add(screen, *item.object, "control lies off the screen", rectText(item.position.xy(), halfW, halfH));
      return;
    }
    // A button of a panel sits inside the panel's picture (its frame "Panel", beside it
    // under the panel's root), clear of the frame's border; a close button may sit on
    // the frame's corner.
    const std::string& name = item.object->name();
    if (name == "Close" || name == "CloseBtn") return;
    for (const eng::GameObject* up = item.object->parent(); up; up = up->parent()) {
      const eng::GameObject* frame = nullptr;
      for (const eng::GameObject* c : up->children())
        if (c->name() == "Panel" && c->get<eng::Image>() && c != item.object) frame = c;
      if (!frame) continue;
      const eng::Vec3 at = frame->transform().position();
      const eng::Vec3 scale = frame->transform().lossyScale();
      const float fw = std::fabs(frame->transform().size.x * scale.x) / 2 - kFrameBorder;
      const float fh = std::fabs(frame->transform().size.y * scale.y) / 2 - kFrameBorder;
      const eng::Vec2 c = item.position.xy();
      if (c.x - halfW < at.x - fw || c.x + halfW > at.x + fw || c.y - halfH < at.y - fh || c.y + halfH > at.y + fh)
        add(screen, *item.object, "control reaches over its panel's border",
            rectText(c, halfW, halfH) + " in" + rectText(at.xy(), fw, fh));
      return;
    }
  }
};

// Relative luminance of an sRGB colour, 0..1.
double luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// What lies behind the texts: the screen drawn with the game's art and every text
// hidden, by the window's own renderer into a canvas-sized picture.
class Backdrops {
 public:
  Backdrops() {
    SDL_Init(0);
    target_ = std::make_unique<testsupport::SoftwareTarget>(testsupport::SoftwareTargetDef{.assets = GF_ASSET_DIR});
  }
  ~Backdrops() {
    target_.reset();
    SDL_Quit();
  }

  void draw(eng::World& world) {
    std::vector<std::pair<eng::Text*, float>> hidden;
    eng::forEachObject(world, [&](eng::GameObject& o) {
      if (auto* t = o.get<eng::Text>()) {
        hidden.emplace_back(t, t->color.a);
        t->color.a = 0;
      }
    }, false);
    target_->renderer->draw(world, target_->box);
    SDL_RenderPresent(target_->sdl);
    for (auto& [t, a] : hidden) t->color.a = a;
  }

  // The mean colour, 0..1, of a canvas rectangle of the last drawing.
  [[nodiscard]] eng::Color mean(eng::Vec2 centre, float halfW, float halfH) const {
    const eng::Vec2 a = target_->box.toPixels({centre.x - halfW, centre.y + halfH});
    const eng::Vec2 b = target_->box.toPixels({centre.x + halfW, centre.y - halfH});
    const int x0 = std::clamp(static_cast<int>(a.x), 0, target_->surface->w - 1), x1 = std::clamp(static_cast<int>(b.x), x0 + 1, target_->surface->w);
    const int y0 = std::clamp(static_cast<int>(a.y), 0, target_->surface->h - 1), y1 = std::clamp(static_cast<int>(b.y), y0 + 1, target_->surface->h);
    double r = 0, g = 0, bl = 0;
    long n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) {
        const auto p = static_cast<const std::uint32_t*>(target_->surface->pixels)[static_cast<std::size_t>(y) * (target_->surface->pitch / 4) + x];
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        bl += p & 0xFF;
        ++n;
      }
    if (n == 0) return {};
    return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255), static_cast<float>(bl / n / 255), 1};
  }

 private:
  std::unique_ptr<testsupport::SoftwareTarget> target_;
};

// Below this contrast ratio between a text and the mean of what is behind it, a text is
// hard to read: white on cream or navy on dark blue measure about 1.1 to 1.3. (The game's
// white captions on its saturated buttons measure about 2.2 and read well, so the usual
// floor of print, 3, would only flag a style.)
constexpr double kMinContrast = 1.5;

void contrast(Checker& check, const std::string& screen, Backdrops& behind) {
  for (const PlacedText& t : check.placed) {
    const eng::Color bg = behind.mean(t.centre, t.halfW, t.halfH);
    // A translucent text shows partly the background's colour.
    const double a = std::clamp(static_cast<double>(t.color.a), 0.0, 1.0);
    const double lt = luminance(a * t.color.r + (1 - a) * bg.r, a * t.color.g + (1 - a) * bg.g, a * t.color.b + (1 - a) * bg.b);
    const double lb = luminance(bg.r, bg.g, bg.b);
    const double ratio = (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
    if (ratio < kMinContrast) {
      char detail[64];
      std::snprintf(detail, sizeof detail, " (contrast %.1f)", ratio);
      check.add(screen, *t.object, "text " + t.quoted + " hardly stands out from what is behind it", detail);
    }
  }
}

// Plays the screen's save lines and steps up to its shot; false (with the reason) when
// a line fails.
bool build(const Screen& screen, gf::sim::Runner& r, const std::ostringstream& err) {
  int n = 0;
  auto line = [&](const std::string& text) {
    if (r.runLine(text, ++n) == gf::sim::Outcome::Ok) return true;
    ADD_FAILURE() << screen.name << ": " << text << ": " << err.str();
    return false;
  };
  r.clock().set(kScreenMoment);
  for (const std::string& text : screen.save) {
    double before = 0;
    if (relativeNow(text, &before)) r.clock().set(kScreenMoment - static_cast<std::int64_t>(before * 1e6));
    else if (!line(text)) return false;
  }
  if (r.game() && !line("quit")) return false;
  if (r.clock().nowUnixMicros() < kScreenMoment) r.clock().set(kScreenMoment);
  if (!line(screen.scene == "-" ? "launch" : "launch " + screen.scene)) return false;
  double now = 0;
  auto runTo = [&](double at) {
    if (at <= now + 1e-6) return true;
    std::ostringstream run;
    run << "run " << (at - now) << "s";
    now = at;
    return line(run.str());
  };
  for (const auto& [at, command] : screen.steps)
    if (!runTo(at) || !line(command)) return false;
  if (!runTo(screen.shot)) return false;
  if (r.game()) return true;
  ADD_FAILURE() << screen.name << ": the game ended before the screen was made";
  return false;
}

TEST(Readability, EveryTextOfTheGalleryFitsItsBoxAndStandsOutAndEveryControlLiesOnScreenAndInItsPanel) {
  testsupport::ScratchSave scratch("gf-readability");
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::vector<Screen> screens = readScreens(fs::path(GF_SOURCE_DIR) / "docs/screens/screens.txt");
  ASSERT_FALSE(screens.empty());
  Checker check;
  auto behind = std::make_unique<Backdrops>();
  ASSERT_TRUE(check.fonts.available()) << "the window's font is missing (Debian package fonts-dejavu-core)";
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    std::ostringstream out, err;
    gf::sim::RunnerConfig config;
    config.saveDir = scratch.dir() / screen.name;
    gf::sim::Runner r(config, out, err);
    if (build(screen, r, err)) {
      check.placed.clear();
      for (const eng::DrawItem& item : eng::buildDrawList(r.game()->world())) {
        if (item.kind == eng::DrawKind::Text) check.text(screen.name, item);
        else if (item.kind == eng::DrawKind::Image || item.kind == eng::DrawKind::Sprite) check.control(screen.name, item);
      }
      behind->draw(r.game()->world());
      contrast(check, screen.name, *behind);
    }
    r.finish();
  }
  behind.reset();  // its text pictures go before SDL_ttf
  check.fonts.clear();
  TTF_Quit();

  std::set<std::string> seen;
  for (const Fault& fault : check.faults) {
    seen.insert(fault.what);
    if (!kKnownFaults.count(fault.what)) ADD_FAILURE() << fault.screen << ": " << fault.what << fault.detail;
  }
  for (const std::string& known : kKnownFaults)
    if (!seen.count(known)) ADD_FAILURE() << known << ": no longer happens; take it out of the known faults";
}

}  // namespace
