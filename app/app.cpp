// The frame loop. The game runs on the real clock: each frame is as long as the time
// since the last one, clamped so a stall (a dragged window, a debugger) is one long
// frame rather than a jump.
#include "app/app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <random>
#include <sstream>

#include "app/audio.h"
#include "app/demo_scene.h"
#include "app/frame_stats.h"
#include "app/input.h"
#include "app/log_file.h"
#include "app/picture_batch.h"
#include "app/platform_window.h"
#include "app/process_stats.h"
#include "app/renderer.h"
#include "app/scene_settle.h"
#include "app/sdl_services.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "core/save_folder.h"
#include "core/scripted_input.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/assembly.h"
#include "services/app_quit.h"
#include "services/desktop_notifications.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kMaxFrameSeconds = 0.1f;  // longest step given to the game at once
constexpr double kFrameBudgetMs = 1000.0 / 60;  // the frame rate the loop keeps to
constexpr Uint32 kBackgroundWaitMs = 100;       // event wait while in the background

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// SDL's libraries, started in order and ended in reverse.
struct SdlLibraries {
  bool sdl = false, ttf = false;
  ~SdlLibraries() {
    if (ttf) TTF_Quit();
    if (sdl) SDL_Quit();
  }
};

}  // namespace

struct App::Parts {
  AppOptions options;
  Clock::time_point processStart;
  LogFile logFile;
  SdlLibraries sdl;
  std::unique_ptr<PlatformWindow> window;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextRenderer> texts;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioPlayer> audio;
  eng::SystemWallClock wallClock;
  std::unique_ptr<gf::Game> game;
  std::shared_ptr<SdlReadBack> readBack;  // answers the game's frame captures after a draw
  InputRouter input;
  FrameStats frameTimes, updateTimes, drawTimes;
  double firstFrameMs = -1;
  SceneSettle settle;
  double beforeMainMs = -1;  // of the start, the part before main (-1: not known)
  bool vsync = false;
  bool done = false;
  bool shotTaken = false;
  std::size_t nextStep = 0;  // the next --do step
  bool audioPaused = false;
  int exitStatus = 0;
  Clock::time_point runStart;
};

namespace {
// glimmerfin-remind sits beside the game's own program.
std::string remindProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("glimmerfin-remind") : (self.parent_path() / "glimmerfin-remind").string();
}
}  // namespace

std::unique_ptr<App> App::create(const AppOptions& options, const LaunchTime& launch, std::string* error) {
  std::unique_ptr<App> app(new App());
  app->p_ = std::make_unique<Parts>();
  Parts& p = *app->p_;
  p.options = options;
  p.processStart = launch.start;
  p.beforeMainMs = launch.beforeMainMs;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };

  const std::filesystem::path saveDir = options.saveDir.empty() ? gf::defaultSaveFolder() : options.saveDir;
  const std::filesystem::path assetDir = options.assetDir.empty() ? std::filesystem::path(GF_ASSET_DIR) : options.assetDir;
  // The save first: a second copy of the game on the same save stops here, before it
  // opens a window or touches the running copy's log file.
  std::string why;
  gf::GameConfig gc;
  gc.saveDir = saveDir;
  gc.wallClock = &p.wallClock;
  gc.seed = options.seed ? *options.seed : std::random_device{}();
  gc.assetDir = assetDir;
  p.game = gf::createGame(gc, &why);
  if (!p.game) return fail(why);
  (void)p.logFile.open(saveDir);
  if (!launch.note.empty()) eng::logWarn("app", launch.note);
  p.readBack = installSdlServices(p.game->world());
  // The reminder on the desktop; a headless run (Xvfb, CI, tests) only records it, so
  // nothing is left scheduled on the machine.
  if (!options.headless) {
    auto desktop = std::make_shared<gf::DesktopNotifications>(gf::chooseReminderScheduler(saveDir), remindProgram());
    // The reminder names no one fish: it wears the game's icon.
    const std::string icon = (assetDir / "Icons" / "game.png").string();
    desktop->iconFiles = {{"icon_0", icon}, {"icon_1", icon}};
    desktop->pictureDir = assetDir;
    gf::installNotifications(p.game->world(), desktop);
  }

  // The scene first: it needs no window, and the pictures of its first frame then
  // decode on helper threads while SDL and the window start (tens of milliseconds
  // each), instead of after them.
  bool launched = true;
  if (options.demo) {
    addDemoScene(p.game->world());
    launched = p.game->launch(kDemoScene);
  } else {
    launched = p.game->launch(options.scene);
  }
  if (!launched) return fail("no scene named " + options.scene);
  const std::vector<std::string> firstPictures = shownSprites(eng::buildDrawList(p.game->world()));
  PictureBatch pictures(assetDir, firstPictures, PictureBatch::helpersFor(firstPictures.size()));

  // The Android back button arrives as a key instead of ending the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A hidden window runs under Xvfb, where OpenGL is Mesa's CPU rasteriser: SDL's own
  // software renderer is twice as fast there and 120 MB smaller. SDL_RENDER_DRIVER in
  // the environment still wins.
  if (options.headless) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(std::string("cannot start SDL: ") + SDL_GetError());
  p.sdl.sdl = true;
  if (TTF_Init() != 0) return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  p.sdl.ttf = true;

  WindowDef wd;
  wd.width = options.windowWidth;
  wd.height = options.windowHeight;
  wd.fitToScreen = !options.windowGiven;
  wd.hidden = options.headless;
  wd.vsync = options.frames == 0;  // a frame-time run measures frames, not the display
  p.window = PlatformWindow::open(wd, &why);
  if (!p.window) return fail(why);
  SDL_RendererInfo info;
  p.vsync = SDL_GetRendererInfo(p.window->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  eng::logInfo("app", "renderer " + p.window->rendererName() + (p.vsync ? " with vsync" : ""));
  p.textures = std::make_unique<TextureCache>(p.window->renderer(), assetDir);
  // Scaling, mirroring and tinting are free on a GPU but cost many plain copies in software.
  p.textures->setPreparing(p.window->rendererName() == "software");
  p.textures->adopt(pictures);
  p.texts = std::make_unique<TextRenderer>(p.window->renderer());
  p.renderer = std::make_unique<Renderer>(p.window->renderer(), *p.textures, *p.texts);
  // The audio device opens after the first frame is shown (opening one can take tens of
  // milliseconds); sounds the first frame starts are heard from the next.
  p.audio = std::make_unique<AudioPlayer>(assetDir);
  // A new scene's first frame decodes its pictures together.
  Renderer* renderer = p.renderer.get();
  SceneSettle* settle = &p.settle;
  p.game->world().onSceneLoaded([renderer, settle](const std::string&) {
    renderer->preloadNextFrame();
    settle->sceneLoaded();
  });
  eng::logInfo("app", "save folder " + saveDir.string() + ", assets " + assetDir.string());
  return app;
}

App::~App() {
  if (!p_) return;
  // The game ends before the window and SDL it was drawn with.
  p_->game.reset();
  p_->audio.reset();
  p_->renderer.reset();
  p_->texts.reset();
  p_->textures.reset();
  p_->window.reset();
}

void App::update(float dt) {
  Parts& p = *p_;
  SDL_Event e;
  const Letterbox box = p.window->letterbox();
  while (SDL_PollEvent(&e)) p.input.handle(e, box, *p.game);
  p.input.syncTextInput(*p.game);
  if (p.input.quitRequested()) {
    p.done = true;
    return;
  }
  if (p.input.paused() != p.audioPaused) {
    p.audioPaused = p.input.paused();
    p.audio->setPaused(p.audioPaused);
  }
  if (p.input.paused()) return;
  runScriptedSteps(p);
  p.game->frame(dt);
  p.audio->update(p.game->world());
  if (gf::quitRequested(p.game->world())) p.done = true;  // the exit panel or the back key twice
}

void App::runScriptedSteps(Parts& p) {
  const double elapsed = std::chrono::duration<double>(Clock::now() - p.runStart).count();
  while (p.nextStep < p.options.steps.size() && p.options.steps[p.nextStep].at <= elapsed) {
    const std::string& command = p.options.steps[p.nextStep++].command;
    std::istringstream words(command);
    std::string verb, path, op, arg;
    words >> verb >> path >> op;
    std::getline(words >> std::ws, arg);
    std::string why;
    const bool ok = verb == "tap" ? gf::tapByPath(p.game->world(), path, nullptr, &why)
                                  : gf::callByPath(p.game->world(), path, op, arg, &why);
    if (ok)
      eng::logInfo("app", "--do " + command);
    else
      eng::logError("app", "--do " + command + ": " + why);
  }
}

void App::draw() {
  Parts& p = *p_;
  p.renderer->draw(p.game->world(), p.window->letterbox());
  p.readBack->afterDraw(p.window->renderer());
  if (!p.options.screenshot.empty() && !p.shotTaken &&
      std::chrono::duration<double>(Clock::now() - p.runStart).count() >= p.options.screenshotAfter) {
    p.shotTaken = true;
    if (p.window->saveScreenshot(p.options.screenshot)) {
      eng::logInfo("app", "screenshot written to " + p.options.screenshot.string());
    } else {
      p.exitStatus = 1;
    }
    p.done = true;  // and quit the normal way, so the save is written
  }
  p.window->present();
}

int App::run() {
  Parts& p = *p_;
  p.runStart = Clock::now();
  Clock::time_point last = p.runStart;
  int frames = 0;
  while (!p.done) {
    const Clock::time_point frameStart = Clock::now();
    const float dt = std::clamp(static_cast<float>(std::chrono::duration<double>(frameStart - last).count()), 0.0f,
                                kMaxFrameSeconds);
    last = frameStart;
    update(dt);
    if (p.done) break;
    if (!p.settle.drawAfterUpdate()) continue;  // a scene loaded: its first update comes first
    const double updateMs = msSince(frameStart);
    const Clock::time_point drawStart = Clock::now();
    draw();
    p.drawTimes.add(msSince(drawStart));
    p.updateTimes.add(updateMs);
    const double frameMs = msSince(frameStart);
    p.frameTimes.add(frameMs);
    if (p.firstFrameMs < 0) {
      p.firstFrameMs = msSince(p.processStart);
      eng::logInfo("app", "first frame " + std::to_string(static_cast<int>(p.firstFrameMs)) + " ms after " +
                              (p.beforeMainMs >= 0 ? "launch (" + std::to_string(static_cast<int>(p.beforeMainMs)) +
                                                         " ms of it before main)"
                                                   : std::string("start")));
      if (p.audio->open() && p.audioPaused) p.audio->setPaused(true);
    }
    if (p.options.frames > 0 && ++frames >= p.options.frames) p.done = true;
    if (p.input.paused()) {
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    } else if (p.options.frames == 0 && frameMs < kFrameBudgetMs) {
      // Paced even with vsync: SDL's software renderer reports vsync that a display
      // without one (Xvfb, some desktops) does not give, and the loop would spin.
      SDL_Delay(static_cast<Uint32>(kFrameBudgetMs - frameMs));
    }
  }
  (void)p.game->quit();  // logs whether the save reached the disk
  if (p.options.frames > 0) report();
  return p.exitStatus;
}

void App::report() const {
  const Parts& p = *p_;
  const MemoryFigures memory = memoryFigures();
  auto mb = [](long kb) { return kb >= 0 ? static_cast<double>(kb) / 1024.0 : -1.0; };
  std::printf("frames %zu: frame median %.2f ms, p99 %.2f ms (update median %.2f ms, p99 %.2f ms; draw median %.2f ms, "
              "p99 %.2f ms)\n",
              p.frameTimes.count(), p.frameTimes.median(), p.frameTimes.percentile(99), p.updateTimes.median(),
              p.updateTimes.percentile(99), p.drawTimes.median(), p.drawTimes.percentile(99));
  char beforeMain[48] = "";
  if (p.beforeMainMs >= 0) std::snprintf(beforeMain, sizeof beforeMain, " (%.0f ms before main)", p.beforeMainMs);
  std::printf("first frame %.0f ms after %s%s; resident memory %.1f MB (peak %.1f MB); textures %.1f MB; renderer %s\n",
              p.firstFrameMs, p.beforeMainMs >= 0 ? "launch" : "start", beforeMain, mb(memory.residentKb), mb(memory.peakResidentKb),
              static_cast<double>(p.textures->bytes()) / (1024.0 * 1024.0), p.window->rendererName().c_str());
  std::fflush(stdout);
}

}  // namespace app
