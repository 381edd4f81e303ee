// A game process: the world, its saved-game store and its content. The window frontend
// and the headless runner are two drivers of this class; a test ends a process and
// starts a new one on the same save by making a new Game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/store.h"

namespace eng {
class World;
}  // namespace eng

namespace gf {

class Game;

struct GameConfig {
  std::filesystem::path saveDir;           // empty: a store that never touches the disk
  eng::WallClock* wallClock = nullptr;     // required, not owned
  std::uint64_t seed = 1;
  std::filesystem::path contentDir = GF_CONTENT_DIR;
  std::filesystem::path assetDir = GF_ASSET_DIR;
  // Registers the scenes and installs every module (throws ContentError on bad content).
  // Set by the composition root: make a game with gf::createGame (game/assembly.h).
  void (*assemble)(Game& game) = nullptr;
};

// Build indices of the game's scenes.
enum class SceneIndex { Splash = 0, Fish = 1, Tutorial = 2, Shooter = 3, Map = 4 };
inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kFishScene = "fishscene";
inline constexpr const char* kTutorialScene = "Tutorail";
inline constexpr const char* kShooterScene = "game";
inline constexpr const char* kMapScene = "map";

class Game {
 public:
  // Opens the save (taking its lock), then runs config.assemble (scenes and content).
  // Fails with a message when the save is locked, the content is bad or nothing
  // assembles the game.
  [[nodiscard]] static std::unique_ptr<Game> create(const GameConfig& config, std::string* error);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  [[nodiscard]] eng::World& world() { return *world_; }
  [[nodiscard]] eng::Store& store() { return *store_; }
  [[nodiscard]] const GameConfig& config() const { return config_; }

  // Starts the game: the normal start (the splash) or the named scene. False when no
  // such scene exists.
  [[nodiscard]] bool launch(std::string_view scene = {});
  // One frame of `dt` seconds (the driver moves the wall clock itself).
  void frame(float dt);
  // The app goes to the background / comes back: the notice, then the store is flushed.
  void pause();
  void resume();
  void focus(bool focused);
  // The quit notice and the final flush, with a log line saying whether the save
  // reached the disk (true when it did). The game must not be stepped afterwards.
  bool quit();

 private:
  Game() = default;
  GameConfig config_;
  std::unique_ptr<eng::Store> store_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace gf
