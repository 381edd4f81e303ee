// Writing assets only when they change, and the manifest of everything written.
#include "art/asset_sink.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "art/png_writer.h"
#include "art/wav_writer.h"

namespace art {

namespace fs = std::filesystem;

namespace {
// Compares each asset's encoded bytes with the file on disk, rewrites the file only on a
// difference, and ends by listing the run's assets in a manifest. sprite and sound encode, hand
// the bytes to store and then add a manifest entry; animation adds an entry alone. store notes the
// file name in files_ whether or not the bytes changed, and finish deletes the .png and .wav files
// missing from that list, so it must run after the last asset is stored. One mutex guards the
// lists and counters, while encoding and asset writes run outside it.
bool sameBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // The size test spares reading a file that cannot match. If file_size fails it returns the
  // largest possible value, which equals no real size, so the file counts as changed.
  if (!fs::exists(file, ec) || fs::file_size(file, ec) != bytes.size()) return false;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

void writeFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  // Write beside and rename, so a reader never sees half a file.
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("[art] cannot write " + tmp.string());
  }
  // The block above has ended the stream's life, so the file is flushed and closed before it takes
  // the final name.
  fs::rename(tmp, file);
}
}  // namespace

AssetSink::AssetSink(fs::path root) : root_(std::move(root)) { fs::create_directories(root_); }

void AssetSink::store(const std::string& relativeFile, const std::vector<uint8_t>& bytes) {
  const fs::path file = root_ / relativeFile;
  const bool same = sameBytes(file, bytes);
  if (!same) writeFile(file, bytes);
  // Locked only after the disk work, so jobs storing different files can write in parallel.
  std::lock_guard lock(mutex_);
  files_.push_back(relativeFile);
  if (same) ++stats_.unchanged;
  else ++stats_.written;
}

void AssetSink::sprite(const std::string& path, const Canvas& canvas, Pivot pivot) {
  if (isBlank(canvas.surface())) throw std::runtime_error("[art] blank sprite " + path);
  const std::vector<uint8_t> bytes = encodePng(canvas.surface());
  if (bytes.empty()) throw std::runtime_error("[art] cannot encode " + path);
  store(path + ".png", bytes);
  // store has already taken and released mutex_. Holding it across that call would deadlock, since
  // std::mutex is not recursive.
  std::lock_guard lock(mutex_);
  sprites_.push_back({path, canvas.width(), canvas.height(), pivot});
}

void AssetSink::animation(const std::string& path, std::vector<std::string> frames, double fps) {
  std::lock_guard lock(mutex_);
  animations_.push_back({path, std::move(frames), fps});
}

void AssetSink::sound(const std::string& path, const std::vector<float>& samples, bool loop) {
  store(path + ".wav", encodeWav(samples));
  std::lock_guard lock(mutex_);
  sounds_.push_back({path, static_cast<double>(samples.size()) / kSampleRate, loop});
}

void AssetSink::finish() {
  std::lock_guard lock(mutex_);
  auto byPath = [](const auto& a, const auto& b) { return a.path < b.path; };
  std::sort(sprites_.begin(), sprites_.end(), byPath);
  std::sort(animations_.begin(), animations_.end(), byPath);
  std::sort(sounds_.begin(), sounds_.end(), byPath);

  nlohmann::json doc;
  doc["canvas"] = {{"width", 1080}, {"height", 1920}};
  doc["sprites"] = nlohmann::json::array();
  for (const auto& s : sprites_) {
    // Pivots rounded to 3 places keep the text stable and short.
    auto r3 = [](double v) { return static_cast<double>(static_cast<long>(v * 1000 + 0.5)) / 1000.0; };
    doc["sprites"].push_back({{"path", s.path}, {"file", s.path + ".png"}, {"width", s.width},
                              {"height", s.height}, {"pivot", {r3(s.pivot.x), r3(s.pivot.y)}}});
  }
  doc["animations"] = nlohmann::json::array();
  for (const auto& a : animations_)
    doc["animations"].push_back({{"path", a.path}, {"frames", a.frames}, {"fps", a.fps}});
  doc["sounds"] = nlohmann::json::array();
  for (const auto& s : sounds_) {
    // Still seconds despite the name, rounded to three places: 1.23456 becomes 1235.06, is cut to
    // 1235 and gives 1.235.
    const double ms = static_cast<double>(static_cast<long>(s.seconds * 1000 + 0.5)) / 1000.0;
    doc["sounds"].push_back(
        {{"path", s.path}, {"file", s.path + ".wav"}, {"seconds", ms}, {"loop", s.loop}});
  }
  const std::string text = doc.dump(1) + "\n";
  const fs::path manifest = root_ / "manifest.json";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  // Bypasses store, so the manifest appears in neither files_ nor the counters.
  if (!sameBytes(manifest, bytes)) writeFile(manifest, bytes);

  // Prune leftovers of assets that were renamed or dropped.
  const std::set<std::string> keep(files_.begin(), files_.end());
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".png" && ext != ".wav") continue;
    // generic_string uses forward slashes on each platform, matching names such as "DecShop/3.png"
    // in files_.
    if (!keep.count(fs::relative(entry.path(), root_).generic_string())) stale.push_back(entry.path());
  }
  // Deleting after the walk keeps the directory iterator from running over a tree that changes
  // under it.
  for (const auto& p : stale) fs::remove(p);
}

SinkStats AssetSink::stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

}  // namespace art
