// Where generated assets go: writes each file only when its bytes changed and records
// every sprite, animation and sound for the manifest the game and tests read.
#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "art/canvas.h"

namespace art {

// The point of a sprite the game places at the object's position, as fractions of the
// width and height from the top-left corner.
struct Pivot {
  double x = 0.5, y = 0.5;
};

struct SpriteEntry {
  std::string path;
  int width = 0, height = 0;
  Pivot pivot;
};

struct AnimationEntry {
  std::string path;
  std::vector<std::string> frames;
  double fps = 8;
};

struct SoundEntry {
  std::string path;
  double seconds = 0;
  bool loop = false;
};

struct SinkStats {
  int written = 0;
  int unchanged = 0;
};

// Thread-safe: every drawing job may call it at once.
class AssetSink {
 public:
  explicit AssetSink(std::filesystem::path root);

  // Stores the canvas as `path` + ".png". Throws on a blank picture or a failed write, so
  // a broken drawing stops the build instead of shipping an empty sprite.
  void sprite(const std::string& path, const Canvas& canvas, Pivot pivot = {});
  // Names the frames (sprite paths) of an animation.
  void animation(const std::string& path, std::vector<std::string> frames, double fps);
  // Stores mono float samples at 44.1 kHz as `path` + ".wav".
  void sound(const std::string& path, const std::vector<float>& samples, bool loop);

  // Writes manifest.json (sorted, so the same assets give the same bytes) and removes
  // .png and .wav files that no asset produced this run.
  void finish();
  SinkStats stats() const;

 private:
  void store(const std::string& relativeFile, const std::vector<uint8_t>& bytes);

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<SpriteEntry> sprites_;
  std::vector<AnimationEntry> animations_;
  std::vector<SoundEntry> sounds_;
  std::vector<std::string> files_;
  SinkStats stats_;
};

}  // namespace art
