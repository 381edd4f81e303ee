// Revival prices, the health breakdown of a dead fish, and their tuning.
#include "shop/revival_prices.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"
#include "engine/context.h"

namespace gf {
namespace {

// Puts the minus sign in front of whatever it is given, so loss(16) reads "-16% HEALTH" and
// loss(0) would read "-0% HEALTH"; a healthy fish's disease text is therefore written out as a
// literal.
std::string loss(int percent) {
  std::string text = "-";
  text += std::to_string(percent);
  text += "% HEALTH";
  return text;
}

}  // namespace

int revivalPrice(int shopPrice, float share) {
  return static_cast<int>(std::trunc(static_cast<float>(shopPrice) * share));
}

HealthBreakdown healthBreakdown(int amount, bool hadDisease) {
  // Integer division drops the remainder, and the hunger figure absorbs it, so the sum stays 100.
  // For 50, q is 16: a diseased fish shows 50, 34 and 16, a healthy one 0, 84 and 16.
  const int q = amount / 3;
  if (hadDisease) return {loss(100 - amount), loss(amount - q), loss(q)};
  return {"0% HEALTH", loss(100 - q), loss(q)};
}

RevivalTuning parseRevivalTuning(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader root(doc, fileName);
  RevivalTuning t;
  const ContentReader share = root.at("priceShare");
  t.priceShare = share.number();
  // The negated form also refuses a NaN, which fails both comparisons.
  if (!(t.priceShare > 0 && t.priceShare <= 1)) share.fail("a share above 0 and at most 1");
  const ContentReader range = root.at("healthLossRange");
  const std::vector<int> r = range.integers(2);
  if (r[0] < 0 || r[1] > 100 || r[0] > r[1]) range.fail("[low, high] percents with 0 <= low <= high <= 100");
  t.healthLossMin = r[0];
  t.healthLossMax = r[1];
  return t;
}

void installRevival(Game& game) {
  const auto file = game.config().contentDir / kRevivalContentFile;
  // Parsing finishes before the assignment, so a ContentError leaves the world's tuning as it was.
  eng::context<RevivalTuning>(game.world()) = parseRevivalTuning(loadJsonFile(file), file.string());
}

}  // namespace gf
