// Helpers take the next picture of the list until none is left.
#include "app/picture_batch.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <unordered_set>

#include "app/picture.h"

namespace app {

// Lists each distinct non-empty path once, then lets the helper threads and the thread that calls
// take() claim entries through one shared atomic counter, so no picture is loaded twice. The list
// keeps its size and place from before the first thread starts until take() has joined them all.
PictureBatch::PictureBatch(std::filesystem::path assetDir, const std::vector<std::string>& spritePaths,
                           std::size_t helpers)
    : assetDir_(std::move(assetDir)) {
  std::unordered_set<std::string> seen;
  for (const std::string& path : spritePaths)
    if (!path.empty() && seen.insert(path).second) pictures_.push_back({path, nullptr, {}});
  helpers = std::min(helpers, pictures_.size());
  for (std::size_t t = 0; t < helpers; ++t) threads_.emplace_back([this] { work(); });
}

std::size_t PictureBatch::helpersFor(std::size_t pictures) {
  constexpr std::size_t kMostHelpers = 7;
  // hardware_concurrency() may return 0 when the count is unknown; the floor of 2 still leaves one
  // helper.
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  return std::min<std::size_t>({pictures, cores - 1, kMostHelpers});
}

PictureBatch::~PictureBatch() {
  for (Picture& p : take()) SDL_FreeSurface(p.surface);
}

void PictureBatch::work() {
  for (std::size_t i; (i = next_++) < pictures_.size();) {
    Picture& p = pictures_[i];
    p.surface = loadPicture(assetDir_ / (p.spritePath + ".png"), &p.refused);
  }
}

std::vector<PictureBatch::Picture> PictureBatch::take() {
  work();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  // Leaves an empty list, so the destructor's own take() finds nothing to free.
  return std::exchange(pictures_, {});
}

}  // namespace app
