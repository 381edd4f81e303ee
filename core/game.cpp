// Game process set-up and the app notices.
#include "core/game.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace gf {
namespace {

// Sprite sizes from the generated asset manifest; none when the art was not built.
void loadSpriteManifest(const std::filesystem::path& assetDir, eng::SpriteLibrary& sprites) {
  const auto file = assetDir / "manifest.json";
  std::ifstream in(file);
  // A missing manifest is not an error: the game starts anyway.
  if (!in) {
    eng::logInfo("game", "no asset manifest at " + file.string() + "; sprites have no size");
    return;
  }
  // Any JSON error ends the loading with a warning only; sprites added before the bad entry stay
  // registered.
  try {
    auto doc = nlohmann::json::parse(in);
    for (const auto& s : doc.value("sprites", nlohmann::json::array())) {
      eng::SpriteInfo info;
      info.size = {s.value("width", 0.0f), s.value("height", 0.0f)};
      for (const auto& f : s.value("frames", nlohmann::json::array())) info.frames.push_back(f.get<std::string>());
      sprites.add(s.value("path", std::string{}), std::move(info));
    }
  } catch (const std::exception& e) {
    eng::logWarn("game", "asset manifest " + file.string() + " unreadable: " + e.what());
  }
}

}  // namespace

std::unique_ptr<Game> Game::create(const GameConfig& config, std::string* error) {
  std::unique_ptr<Game> game(new Game());
  game->config_ = config;
  // An empty save directory keeps the store in memory.
  if (config.saveDir.empty()) {
    game->store_ = eng::Store::inMemory();
  } else {
    std::string why;
    game->store_ = eng::Store::open(config.saveDir, &why);
    if (!game->store_) {
      if (error) *error = why;
      return nullptr;
    }
  }
  // The world receives a raw pointer to the store, so the store has to exist first and outlive it.
  game->world_ = std::make_unique<eng::World>(eng::WorldConfig{config.seed, config.wallClock, game->store_.get()});
  eng::World& w = *game->world_;
  // Done before assembly, so that sprite sizes are already there when the assembly runs.
  loadSpriteManifest(config.assetDir, w.sprites());
  if (!config.assemble) {
    if (error) *error = "no game assembly (make the game with gf::createGame)";
    return nullptr;
  }
  try {
    config.assemble(*game);
  } catch (const ContentError& e) {
    // Only content problems become an error text and a null result; any other exception passes
    // through to the caller.
    if (error) *error = std::string("bad content: ") + e.what();
    return nullptr;
  }
  return game;
}

Game::~Game() = default;

// An empty name starts at the splash scene. An unknown name returns false before anything is
// loaded, leaving the current scene alone.
bool Game::launch(std::string_view scene) {
  eng::World& w = *world_;
  if (scene.empty()) {
    w.loadScene(static_cast<int>(SceneIndex::Splash));
  } else {
    if (w.scenes().indexOf(scene) < 0) return false;
    w.loadScene(scene);
  }
  // Runs the work queued during loading before control returns to the caller.
  w.flushDeferred();
  return true;
}

void Game::frame(float dt) { world_->step(dt); }

// The order matters: the pause notice and its deferred work run first, so that changes they make
// to the store are part of the flush.
void Game::pause() {
  world_->notifyPause(true);
  world_->flushDeferred();
  if (!store_->flush()) eng::logWarn("game", "the save could not be written at pause; it will be retried");
}

void Game::resume() {
  world_->notifyPause(false);
  world_->flushDeferred();
}

void Game::focus(bool focused) {
  world_->notifyFocus(focused);
  world_->flushDeferred();
}

// Same order as pause(), but a failed write is an error here because no later flush follows; the
// result tells the caller whether the save was written.
bool Game::quit() {
  world_->notifyQuit();
  world_->flushDeferred();
  if (!store_->flush()) {
    eng::logError("game", "quit; the save could not be written (the changes since the last save are lost)");
    return false;
  }
  eng::logInfo("game", "quit; the save is written");
  return true;
}

}  // namespace gf
