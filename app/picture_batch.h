// Pictures decoded together on helper threads: a scene's first frame needs dozens (the
// tank, every fish, the HUD), so it waits for the biggest rather than for their sum.
// A batch starts at once; the window's start makes one for the launched scene before
// SDL and the window are up, so the decoding runs while they start.
#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace app {

class PictureBatch {
 public:
  struct Picture {
    std::string spritePath;
    SDL_Surface* surface = nullptr;  // null: missing or unreadable
    std::string refused;             // why a prepared pixel file was not used (empty: none)
  };

  // Starts decoding "<assetDir>/<path>.png" of each path (empty paths and repeats left
  // out) on up to `helpers` threads; the thread that takes the batch helps too.
  PictureBatch(std::filesystem::path assetDir, const std::vector<std::string>& spritePaths, std::size_t helpers);
  // Helpers for a batch of `pictures` on this machine: one a core but one, at most seven.
  [[nodiscard]] static std::size_t helpersFor(std::size_t pictures);
  // Waits for the helpers and frees what was not taken.
  ~PictureBatch();
  PictureBatch(const PictureBatch&) = delete;
  PictureBatch& operator=(const PictureBatch&) = delete;

  // Decodes what no helper has begun, waits for the rest, and hands over every picture
  // (the caller frees the surfaces). Later calls return nothing.
  [[nodiscard]] std::vector<Picture> take();
  [[nodiscard]] std::size_t size() const { return pictures_.size(); }

 private:
  void work();

  std::filesystem::path assetDir_;
  std::vector<Picture> pictures_;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
};

}  // namespace app
