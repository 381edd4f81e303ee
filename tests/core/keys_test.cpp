// Numbered and named keys are spelled exactly as they are stored.
#include <gtest/gtest.h>

#include "core/keys.h"

namespace {

namespace key = gf::key;

// numbered and named append without padding or separator, while levelStars pads the number to at
// least three digits.
TEST(Keys, FamiliesPutTheNumberRightAfterThePrefix) {
  // The padding counts digits and not the sign: 7 gives 007, -7 gives -007, and 1000 keeps its
  // four digits. A change in any of these spellings would leave values already stored under the
  // old key unread.
  const std::pair<std::string, std::string> cases[] = {
      {key::numbered(key::pos, 12), "pos12"},
      {key::numbered(key::Type, 1), "Type1"},
      {key::numbered(key::EggPlacingDateC, 0), "EggPlacingDateC0"},
      {key::numbered(key::EggPlacingDateR, 10), "EggPlacingDateR10"},
      {key::numbered(key::GetReward, 5), "GetReward5"},
      {key::numbered(key::Auqrium, 0), "Auqrium0"},
      {key::numbered(key::Score, 7), "Score7"},
      {key::numbered(key::Score, 100), "Score100"},
      {key::named(key::decotype, "7"), "decotype7"},
      {key::questTaskDone(2, 0), "get2chld0"},
      {key::levelStars(7), "Level.007.StarsCount"},
      {key::levelStars(100), "Level.100.StarsCount"},
      {key::levelStars(1000), "Level.1000.StarsCount"},
      {key::levelStars(0), "Level.000.StarsCount"},
      {key::levelStars(-7), "Level.-007.StarsCount"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

// EXPECT_STREQ compares the characters, where EXPECT_EQ on C strings would compare pointers.
TEST(Keys, CrossedCurrencyNamesAndDigitLeadingKeys) {
  // The coin balance lives under "Gems", the gem balance under "coins".
  EXPECT_STREQ(key::Gems, "Gems");
  EXPECT_STREQ(key::coins, "coins");
  // A C++ identifier cannot begin with a digit, hence the underscore, which must not reach the
  // stored key.
  EXPECT_STREQ(key::_2starMission, "2starMission");
  EXPECT_STREQ(key::_3cons, "3cons");
  EXPECT_STREQ(key::_3star, "3star");
}

}  // namespace
