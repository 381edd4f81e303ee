// Flags, vectors and the Base64 beneath them, checked against their stored texts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/base64.h"
#include "core/prefs.h"
#include "engine/log.h"

namespace {

using eng::Vec3;

// Compares floats by their pattern, because == takes -0.0 for 0.0 and never finds a NaN equal to
// itself.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Each test gets its own fixture and so an empty store in memory. Log lines stay off stderr while
// a test runs, since several tests provoke them on purpose.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogToStderr(false); }
  void TearDown() override { eng::setLogToStderr(true); }
  std::unique_ptr<eng::Store> store = eng::Store::inMemory();
};

// Goes both ways for each case: the encoder's text, the same text found in the store after
// writeVector, then the vector read back from it.
TEST_F(PrefsTest, VectorsAreStoredAsTheirExactTexts) {
  const struct {
    Vec3 v;
    const char* text;
  } cases[] = {
      {{1.5f, -2.0f, 0.0f}, "AAAAwD8AAADAAAAAAA=="},
      {{0.0f, 0.0f, 0.0f}, "AAAAAAAAAAAAAAAAAA=="},
      {{-0.0f, 0.0f, 0.0f}, "AAAAAIAAAAAAAAAAAA=="},
      {{1.0f, 2.0f, 3.0f}, "AAAAgD8AAABAAABAQA=="},
      {{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::denorm_min()},
       "AAAAgH8AAID/AQAAAA=="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(gf::encodeVector(c.v), c.text);
    EXPECT_TRUE(gf::writeVector(*store, "pos1", c.v));
    EXPECT_EQ(store->getString("pos1"), c.text);
    const Vec3 back = gf::readVector(*store, "pos1");
    // The infinities and the negative zero are compared as patterns, so a lost sign on a zero
    // would fail.
    EXPECT_EQ(bits(back.x), bits(c.v.x));
    EXPECT_EQ(bits(back.y), bits(c.v.y));
    EXPECT_EQ(bits(back.z), bits(c.v.z));
  }
}

TEST_F(PrefsTest, EveryFloatComesBackBitForBit) {
  const float values[] = {
      -0.0f,
      std::numeric_limits<float>::quiet_NaN(),
      std::bit_cast<float>(0xFFC00001u),  // negative NaN with a payload
      std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::max(),
      -std::numeric_limits<float>::max(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      1e-40f,
      123456.789f,
      -1050.0f,
  };
  for (float x : values) {
    SCOPED_TRACE(bits(x));
    // The negated middle component tries each value with the other sign as well, and shows up a
    // swap of neighbouring components.
    const std::string text = gf::encodeVector({x, -x, x});
    EXPECT_EQ(text.size(), gf::kVectorTextLength);
    // The kind byte and three floats make 13 bytes. Base64 turns them into five groups of four
    // characters, the last holding a single byte, so the text ends in two fill characters.
    EXPECT_EQ(text.substr(18), "==");
    const gf::DecodedVector back = gf::decodeVector(text);
    ASSERT_EQ(back.fault, gf::VectorFault::None);
    EXPECT_EQ(bits(back.value.x), bits(x));
    EXPECT_EQ(bits(back.value.y), bits(-x));
    EXPECT_EQ(bits(back.value.z), bits(x));
  }
}

TEST_F(PrefsTest, DamagedVectorsReadAsZeroWithTheirLogLine) {
  // Three outcomes are told apart. A text that does not decode, or whose length does not fit, is
  // logged as corrupt; another kind byte is logged with that kind; a float array with fewer than
  // three floats reads as zero without a line.
  const struct {
    const char* name;
    const char* text;
    const char* logged;  // nullptr: nothing logged
  } cases[] = {
      {"three bytes", "AAAA", "[prefs] Corrupt preference file for pos3"},
      {"not Base64", "AAAA$D8AAADAAAAAAA==", "[prefs] Corrupt preference file for pos3"},
      {"bad length", "AAAAwD8AAADAAAAAAA=", "[prefs] Corrupt preference file for pos3"},
      {"fill in the middle", "AA==wD8AAADAAAAAAA==", "[prefs] Corrupt preference file for pos3"},
      {"empty text", "", "[prefs] Corrupt preference file for pos3"},
      {"ints", "AQAAwD8AAADAAAAAAA==", "[prefs] pos3 is not a Int32 array"},
      {"colours", "BwAAwD8AAADAAAAAAA==", "[prefs] pos3 is not a Color array"},
      {"unknown kind", "yAAAwD8AAADAAAAAAA==", "[prefs] pos3 is not a 200 array"},
      {"kind byte only", "AA==", nullptr},
      {"one float", "AAAAwD8=", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->setString("pos3", c.text);
    // Made anew for each case, so the exact comparison below sees only the lines of this one read.
    eng::LogCapture log;
    const Vec3 v = gf::readVector(*store, "pos3");
    EXPECT_EQ(v, (Vec3{0, 0, 0}));
    if (c.logged) {
      EXPECT_EQ(log.text(), std::string(c.logged) + "\n");
    } else {
      EXPECT_EQ(log.text(), "");
    }
  }
}

TEST_F(PrefsTest, LongerFloatArraysGiveTheirFirstThree) {
  // Kind 0 and four floats (17 bytes): 1.5, -2, 0, 1.
  const auto bytes = gf::base64::decode("AAAAwD8AAADAAAAAAAAAgD8=");
  ASSERT_TRUE(bytes);
  // One kind byte and four floats of four bytes: 1 + 4 * 4 = 17.
  ASSERT_EQ(bytes->size(), 17u);
  store->setString("pos4", "AAAAwD8AAADAAAAAAAAAgD8=");
  EXPECT_EQ(gf::readVector(*store, "pos4"), (Vec3{1.5f, -2.0f, 0.0f}));
  // And a long text made by another tool decodes as well.
  std::vector<std::uint8_t> many(1 + 4 * 40, 0);
  // x takes bytes 1 to 4, lowest byte first. 1.0f is 0x3F800000, so 0x80 goes to index 3 and 0x3F
  // to index 4.
  many[3] = 0x80;
  many[4] = 0x3F;  // x = 1
  EXPECT_EQ(gf::decodeVector(gf::base64::encode(many)).value, (Vec3{1.0f, 0.0f, 0.0f}));
}

TEST_F(PrefsTest, MissingVectorsAndOtherKindsUnderTheKey) {
  eng::LogCapture log;
  EXPECT_EQ(gf::readVector(*store, "pos9"), (Vec3{}));
  EXPECT_EQ(log.text(), "");  // missing is not damage

  // An int under the key counts as damage, unlike a missing key, though both read as the zero
  // vector.
  store->setInt("pos9", 5);
  EXPECT_EQ(gf::readVector(*store, "pos9"), (Vec3{}));
  EXPECT_TRUE(log.contains("Corrupt preference file for pos9"));
}

// A flag is true only for a stored Int of exactly 1: other ints, and a 1 stored as float or text,
// read as false.
TEST_F(PrefsTest, OnlyTheInt1ReadsAsATrueFlag) {
  EXPECT_FALSE(gf::readFlag(*store, "isBaby1"));  // missing
  const struct {
    const char* name;
    std::function<void()> store;
    bool reads;
  } cases[] = {
      {"1", [&] { store->setInt("isBaby1", 1); }, true},
      {"0", [&] { store->setInt("isBaby1", 0); }, false},
      {"2", [&] { store->setInt("isBaby1", 2); }, false},
      {"-1", [&] { store->setInt("isBaby1", -1); }, false},
      {"float 1", [&] { store->setFloat("isBaby1", 1.0f); }, false},
      {"text 1", [&] { store->setString("isBaby1", "1"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This is the case's own function. It writes through the fixture's store, each time over the
    // same key.
    c.store();
    EXPECT_EQ(gf::readFlag(*store, "isBaby1"), c.reads);
  }

  EXPECT_TRUE(gf::writeFlag(*store, "isDead1", true));
  EXPECT_EQ(store->getInt("isDead1"), 1);
  EXPECT_TRUE(gf::writeFlag(*store, "isDead1", false));
  EXPECT_EQ(store->getInt("isDead1"), 0);
  // False is written as an Int 0, so the key stays present.
  EXPECT_EQ(store->kindOf("isDead1"), eng::ValueKind::Int);
}

TEST(Base64, StandardVectorsAndRejectedTexts) {
  // The prefixes of "foobar" cover every remainder of a length divided by three, and so no, one
  // and two fill characters. The last pair needs both + and /, the two characters in which the
  // URL-safe alphabet differs.
  const std::pair<std::string, std::string> known[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (const auto& [plain, text] : known) {
    SCOPED_TRACE(text);
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(gf::base64::encode(bytes), text);
    EXPECT_EQ(gf::base64::decode(text), bytes);
  }
  // Refused are missing, misplaced or surplus fill, data after the fill, white space, and the
  // URL-safe - and _.
  for (const char* bad : {"Zg=", "Zg", "Z===", "=Zg=", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Zm9 "}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(gf::base64::decode(bad));
  }
}

}  // namespace
