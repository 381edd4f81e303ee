// Loading and checking the egg tuning.
#include "aquarium/egg_content.h"

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"
#include "engine/context.h"

namespace gf {
namespace {

float positive(const ContentReader& r) {
  float v = r.number();
  // Written as a negated comparison so that NaN is refused too, which v <= 0 would let through.
  if (!(v > 0)) r.fail("a number above 0");
  return v;
}

eng::Vec2 range(const ContentReader& r) {
  std::vector<float> v = r.numbers(2);
  // Equal bounds are refused as well: [100, 100] fails, [100, 101] passes.
  if (!(v[0] < v[1])) r.fail("[low, high] with low below high");
  return {v[0], v[1]};
}

}  // namespace

EggTuning parseEggTuning(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader root(doc, fileName);
  EggTuning t;
  t.eggFullLifeTime = positive(root.at("eggFullLifeTime"));
  t.floorY = root.at("floorY").number();
  t.commonLayoutX = range(root.at("commonLayoutX"));
  t.rareLayoutX = range(root.at("rareLayoutX"));
  t.dropSpreadX = root.at("dropSpreadX").number();
  // Zero is allowed here, unlike the values read through positive(): it means no sideways spread.
  if (t.dropSpreadX < 0) root.at("dropSpreadX").fail("a number of at least 0");
  t.dropSeconds = positive(root.at("dropSeconds"));
  t.maxWaitingEggs = root.at("maxWaitingEggs").integer();
  if (t.maxWaitingEggs < 1) root.at("maxWaitingEggs").fail("an integer of at least 1");
  return t;
}

void installEggs(Game& game) {
  const auto file = game.config().contentDir / kEggContentFile;
  // The tuning is assigned only after the whole file has parsed, so a ContentError leaves the
  // values in the context as they were.
  eng::context<EggTuning>(game.world()) = parseEggTuning(loadJsonFile(file), file.string());
}

}  // namespace gf
