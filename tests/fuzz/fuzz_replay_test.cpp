// Each fuzz target over its small corpus, then over a fixed number of cases from the
// seeded mutator: the part of the fuzzing that runs in every test command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tests/fuzz/mutator.h"

namespace {
namespace fs = std::filesystem;

// A save of a small tank as the game writes it: made here rather than kept as a binary.
std::string aRealSave() {
  const fs::path dir = fs::temp_directory_path() / ("gf-fuzz-corpus-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  eng::setLogToStderr(false);
  {
    std::string error;
    auto store = eng::Store::open(dir, &error);
    EXPECT_TRUE(store) << error;
    if (!store) return {};
    for (int i = 1; i <= 5; ++i) {
      store->setInt("Type" + std::to_string(i), i);
      store->setString("TotalLife" + std::to_string(i), "-8586237700854775808");
      store->setFloat("LifeNumber" + std::to_string(i), 1.5f);
    }
    store->setInt("FishNumber", 5);
    (void)store->flush();
  }
  std::ifstream in(dir / eng::Store::kFileName, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  fs::remove_all(dir);
  return bytes.str();
}

std::vector<std::string> corpusOf(const std::string& target) {
  std::vector<std::string> entries;
  const fs::path dir = fs::path(GF_TEST_DATA_DIR) / "fuzz" / "corpus" / target;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    entries.push_back(bytes.str());
  }
  std::sort(entries.begin(), entries.end());  // the directory's order is not fixed
  if (target == "store") entries.push_back(aRealSave());
  return entries;
}

}  // namespace

namespace fuzz {
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
}  // namespace fuzz

namespace {

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplay, TheCorpusAndTheSeededMutationsKeepEveryRule) {
  const fuzz::Target& target = GetParam();
  const std::vector<std::string> corpus = corpusOf(target.name);
  ASSERT_FALSE(corpus.empty()) << "no corpus for " << target.name;
  auto run = [&](const std::string& bytes) {
    target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  for (const std::string& entry : corpus) run(entry);
  fuzz::Mutator mutator(corpus, 16);
  for (int i = 0; i < target.replayCases; ++i) run(mutator.next());
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
