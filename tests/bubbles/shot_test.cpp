// One shot: flight and wall bounces, snapping into even and odd rows, pop and drop on
// small hand-made boards, powers, the aim line and a board with no room left.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bubbles/scenarios.h"
#include "bubbles/shot.h"
#include "tests/bubbles/test_support.h"

namespace {

using bub::Ball;
using bub::Cell;
using bub::Vec2;
using bubtest::makeBoard;
namespace layout = bub::layout;

// A flying ball is tracked by its centre, which stops one radius short of each wall. With a radius
// of 40 these limits are x 100 and x 980.
constexpr double kLeftX = layout::kBoardLeft + layout::kBubbleRadius;    // ball centre at the left wall
constexpr double kRightX = layout::kBoardRight - layout::kBubbleRadius;  // and at the right wall
// Shares its name with layout::kCeilingY but lies one radius lower, where the centre is when the
// ball touches the ceiling. Keep the layout prefix when the ceiling itself is meant.
constexpr double kCeilingY = layout::kCeilingY + layout::kBubbleRadius;

// Keeps the order of removal, which the tests compare as well as the colours.
std::vector<int> colorsOf(const std::vector<bub::Removed>& removed) {
  std::vector<int> colors;
  for (const bub::Removed& r : removed) colors.push_back(r.bubble.color);
  return colors;
}

// The path holds the start, one point per bounce and the contact, so three bounces give five
// points. Since y grows downwards, a rising ball loses y. The first leg is shorter than the others
// because it starts between the walls; a full crossing of 880 at 30 degrees rises about 508.
TEST(BubbleShot, BouncesOffBothWallsUpToTheCeiling) {
  const bub::Board empty;
  std::vector<Vec2> path;
  const bub::Flight flight = bub::traceFlight(empty, layout::kCatapult, 30, bub::kMaxBounces, &path);
  // Each wall-to-wall crossing rises by the same height; the ball reaches the ceiling
  // after three bounces, on its way left.
  const double rise = (kRightX - kLeftX) * std::tan(30 * M_PI / 180);
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(flight.bounces, 3);
  EXPECT_NEAR(path[1].x, kRightX, 1e-9);
  EXPECT_NEAR(path[1].y, layout::kCatapult.y - (kRightX - layout::kCatapult.x) * std::tan(30 * M_PI / 180), 1e-9);
  EXPECT_NEAR(path[2].x, kLeftX, 1e-9);
  EXPECT_NEAR(path[2].y, path[1].y - rise, 1e-9);
  EXPECT_NEAR(path[3].x, kRightX, 1e-9);
  EXPECT_NEAR(path[3].y, path[2].y - rise, 1e-9);
  EXPECT_TRUE(flight.hitCeiling);
  EXPECT_NEAR(flight.contact.y, kCeilingY, 1e-9);
  EXPECT_NEAR(flight.contact.x, kRightX - (path[3].y - kCeilingY) / std::tan(30 * M_PI / 180), 1e-9);
  EXPECT_EQ(bub::snapCell(empty, flight), (Cell{0, 4}));
}

// 180 - angle is the mirror image of an angle only because the catapult stands midway between the
// walls. Both paths must then bounce equally often, at equal heights and equal distances from the
// middle.
TEST(BubbleShot, MirroredAnglesFlyMirroredPaths) {
  const bub::Board empty;
  for (double angle : {12.0, 33.3, 61.0, 89.0}) {
    SCOPED_TRACE(angle);
    std::vector<Vec2> right, left;
    bub::traceFlight(empty, layout::kCatapult, angle, bub::kMaxBounces, &right);
    bub::traceFlight(empty, layout::kCatapult, 180 - angle, bub::kMaxBounces, &left);
    ASSERT_EQ(right.size(), left.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
      EXPECT_NEAR(right[i].x - layout::kCatapult.x, layout::kCatapult.x - left[i].x, 1e-6);
      EXPECT_NEAR(right[i].y, left[i].y, 1e-6);
    }
  }
}

// Rows 0 and 1 are full, so a steep shot lands in row 2. At 20 degrees the default line ends at
// the second wall, short of any bubble, and so has no landing. Passing kMaxBounces follows the
// ball to the end.
TEST(BubbleShot, AimLineShowsAtMostOneBounceUnlessAskedForMore) {
  const bub::Board board = makeBoard({"000000000000", "11111111111"});
  const bub::AimLine straight = bub::aimLine(board, layout::kCatapult, 80);
  EXPECT_EQ(straight.points.size(), 2u);  // start and contact, no bounce
  ASSERT_TRUE(straight.landing.has_value());
  EXPECT_EQ(straight.landing->row, 2);

  const bub::AimLine flat = bub::aimLine(board, layout::kCatapult, 20);
  ASSERT_EQ(flat.points.size(), 3u);  // start, one bounce, cut off at the second wall
  EXPECT_NEAR(flat.points[1].x, kRightX, 1e-9);
  EXPECT_NEAR(flat.points[2].x, kLeftX, 1e-9);
  EXPECT_FALSE(flat.landing.has_value());

  const bub::AimLine full = bub::aimLine(board, layout::kCatapult, 20, bub::kMaxBounces);
  EXPECT_GT(full.points.size(), 3u);
  EXPECT_TRUE(full.landing.has_value());
}

// One bubble in column 5 of row 0 (x 500), and of row 1 (x 540).
constexpr const char* kEvenOne = ".....0......";
// Eleven characters, since it is used as row 1 and odd rows are one cell shorter.
constexpr const char* kOddOne = ".....0.....";

// A ball coming from below takes the free cell nearest to its centre at contact. At x 470 under
// the bubble at 500 the choice is between 460 and 540, so it goes to {1, 4}; at 530 it goes to {1,
// 5}. In the gap case the neighbours at 180 and 340 are exactly one diameter from the path at 260,
// and such a graze must not stop the ball.
TEST(BubbleShot, SnapsNextToTheBubbleItHitsInEvenAndOddRows) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Vec2 start;
    double angle;
    Cell expected;
    bool ceiling;
  };
  const std::vector<Case> cases = {
      {"below an even-row bubble, left of centre", {kEvenOne}, {470, 1780}, 90, {1, 4}, false},
      {"below an even-row bubble, right of centre", {kEvenOne}, {530, 1780}, 90, {1, 5}, false},
      {"below an odd-row bubble, left of centre", {kEvenOne, kOddOne}, {520, 1780}, 90, {2, 5}, false},
      {"below an odd-row bubble, right of centre", {kEvenOne, kOddOne}, {560, 1780}, 90, {2, 6}, false},
      {"beside an even-row bubble from the left", {kEvenOne}, {300, 240}, 10, {0, 4}, false},
      {"beside an odd-row bubble from the right", {kEvenOne, kOddOne}, {800, 300}, 170, {1, 6}, false},
      {"through a gap to the ceiling", {"00.000000000"}, {260, 1780}, 90, {0, 2}, true},
      {"empty board: nearest ceiling cell", {}, {310, 1780}, 90, {0, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bub::Board board = makeBoard(c.rows);
    const bub::Flight flight = bub::traceFlight(board, c.start, c.angle);
    EXPECT_EQ(flight.hitCeiling, c.ceiling);
    EXPECT_EQ(bub::snapCell(board, flight), c.expected);
  }
}

// An expected board in after is compared with rowsText, which leaves out empty rows at the end, so
// an empty list means a cleared board.
struct SettleCase {
  const char* name;
  std::vector<std::string> rows;
  Cell cell;
  Ball ball;
  std::vector<int> popped;       // colours in popping order (kNoColor for stones)
  int dropped;
  std::vector<std::string> after;
  std::optional<Cell> hit = std::nullopt;  // the bubble the flight touched
};

// These cases put the ball straight into its cell, without a flight. A group needs three including
// the ball. The bomb at {4, 5} takes four bubbles from row 3 and three from row 2, eight with
// itself. The line ball takes the ten others in its row, and the twelve below lose their hold. A
// wild ball between a single 0 and a single 1 pops nothing, since each colour makes only two with
// it.
TEST(BubbleShot, PopsGroupsOfThreeAndDropsWhatNothingHolds) {
  const int wild = 0;
  const std::vector<SettleCase> cases = {
      {"the ball makes three", {"00.........."}, {0, 2}, Ball{0}, {0, 0, 0}, 0, {}},
      {"two are not enough", {"0..........."}, {0, 1}, Ball{0}, {}, 0, {"00.........."}},
      {"another colour does not join", {"00.........."}, {0, 2}, Ball{1}, {}, 0, {"001........."}},
      {"a group runs through an odd row", {"1...........", "1.........."}, {2, 0}, Ball{1}, {1, 1, 1}, 0, {}},
      {"what hung from the group drops", {"00.3........", "2.2........"}, {0, 2}, Ball{0}, {0, 0, 0}, 1,
       {"...3........", "..2........"}},
      {"a fish pops with its colour, a stone falls with its holders", {"0a..........", "#.........."}, {0, 2},
       Ball{0}, {0, 0, 0}, 1, {}},
      {"a block below the group drops, row by row", {"1...........", "00.........", "22..........", "22........."},
       {1, 2}, Ball{0}, {0, 0, 0}, 4, {"1..........."}},
      {"a wild ball joins every colour it touches", {"00.11......."}, {0, 2}, Ball{wild, true}, {0, 0, 0, 1, 1}, 0, {}},
      {"a wild ball that matches nothing takes the colour it hit", {"0.1........."}, {0, 1}, Ball{3, true}, {}, 0,
       {"011........."}, Cell{0, 2}},
      {"a bomb breaks everything within two cells",
       {"333333333333", "33333333333", "333333333333", "33333333333"}, {4, 5}, Ball{0, false, bub::Power::Bomb},
       {0, 3, 3, 3, 3, 3, 3, 3}, 0, {"333333333333", "33333333333", "3333...33333", "333....3333"}},
      {"a line ball clears its row and what hangs below",
       {"222222222222", "22222222222", "222222222222", ".2222222222", "333333333333"}, {3, 0},
       Ball{1, false, bub::Power::Line}, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 12,
       {"222222222222", "22222222222", "222222222222"}},
      {"a colour blast pops its colour everywhere", {"012012012012", "12012012012"}, {2, 0},
       Ball{2, false, bub::Power::ColorBlast}, {2, 2, 2, 2, 2, 2, 2, 2, 2}, 0, {"01.01.01.01.", "1.01.01.01."}},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    bub::Board board = makeBoard(c.rows);
    bub::Flight flight;
    // The touched bubble is the one part of the flight these cases set; it decides the colour a
    // wild ball keeps when nothing pops.
    flight.hitCell = c.hit;
    bub::Settle settle;
    bub::settleBall(board, c.cell, c.ball, flight, settle);
    EXPECT_EQ(settle.placed, c.cell);
    EXPECT_EQ(colorsOf(settle.popped), c.popped);
    if (!settle.popped.empty()) {
      EXPECT_EQ(settle.popped.front().cell, c.cell) << "the shot ball pops first";
    }
    EXPECT_EQ(static_cast<int>(settle.dropped.size()), c.dropped);
    for (std::size_t i = 1; i < settle.dropped.size(); ++i) {
      // A rising cell index means top row first and left to right within a row.
      EXPECT_LT(bub::cellIndex(settle.dropped[i - 1].cell), bub::cellIndex(settle.dropped[i].cell)) << "drops go row by row";
    }
    EXPECT_EQ(board.rowsText(), c.after);
  }
}

// The same settle is passed to both calls. The first removes nothing, so the numbers checked at
// the end come from the second alone. That one pops {1, 1}, {0, 1} and {0, 0}, which were the only
// hold of the fish at {1, 0}; the fish at {0, 2} stays because it sits in the top row.
TEST(BubbleShot, FreedFishAreCountedFromPopsAndDrops) {
  bub::Board board = makeBoard({"00b.........", "b.........."});
  bub::Settle settle;
  bub::settleBall(board, {0, 3}, Ball{1}, {}, settle);  // no pop: 'b' is colour 1 but alone with the ball = 2
  EXPECT_EQ(settle.fishFreed(), 0);
  bub::settleBall(board, {1, 1}, Ball{0}, {}, settle);  // pops the zeros; the lone fish (1,0) drops
  EXPECT_EQ(colorsOf(settle.popped), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(settle.fishFreed(), 1);
}

TEST(BubbleShot, WholeShotOnTheHeaviestBoard) {
  // Twenty full rows hold 10 * 12 + 10 * 11 = 230 bubbles. The shot takes 30 of them besides
  // itself, 11 stay in row 0, and the other 189 fall.
  bub::Board board = bub::chainBoard(20, 42);
  const bub::ShotResult result = bub::resolveShot(board, layout::kCatapult, 90, Ball{0});
  ASSERT_TRUE(result.flight.hitCell.has_value());
  EXPECT_EQ(*result.flight.hitCell, (Cell{19, 5}));
  EXPECT_EQ(result.settle.popped.size(), 31u);   // the ball, row 1 and column 5 of the 19 other rows
  EXPECT_EQ(result.settle.dropped.size(), 189u);  // the rest of rows 2..19
  EXPECT_EQ(board.usedRows(), 1);
  EXPECT_EQ(board.count(), 11);  // row 0 but its column 5
  EXPECT_FALSE(board.occupied({0, 5}));
}

// With all rows full there is no free cell to snap to. The shot ends without a placed cell and the
// board stays exactly as it was, so nothing is overwritten to make room.
TEST(BubbleShot, BallIsLostWhenTheBoardHasNoRoom) {
  bub::Board board = bub::fullBoard(bub::kRows, 6, 5);
  const bub::Board before = board;
  const bub::ShotResult result = bub::resolveShot(board, layout::kCatapult, 90, Ball{0});
  EXPECT_FALSE(result.settle.placed.has_value());
  EXPECT_TRUE(result.settle.popped.empty());
  EXPECT_TRUE(board == before);

  bubtest::LogLines log;
  bub::Settle settle;
  bub::settleBall(board, {0, 0}, Ball{0}, {}, settle);  // an occupied cell: refused, logged
  EXPECT_FALSE(settle.placed.has_value());
  EXPECT_TRUE(log.contains("[bubbles] a ball cannot settle in row 0, column 0"));
}

// Angles run from 0 at the right over 90 straight up to 180 at the left. A pointer 500 across and
// 10 up would give about 1 degree and is raised to kMinAngle. Below the catapult the side decides
// which limit applies, and a pointer right on it, which has no direction, gives kMinAngle.
TEST(BubbleShot, PointerAimGivesAnglesInRange) {
  const Vec2 c = layout::kCatapult;
  EXPECT_NEAR(bub::aimAngleToward(c, {c.x, 100}), 90, 1e-9);
  EXPECT_NEAR(bub::aimAngleToward(c, {c.x + 100, c.y - 100}), 45, 1e-9);
  EXPECT_NEAR(bub::aimAngleToward(c, {c.x - 100, c.y - 100}), 135, 1e-9);
  EXPECT_EQ(bub::aimAngleToward(c, {c.x + 500, c.y - 10}), bub::kMinAngle);
  EXPECT_EQ(bub::aimAngleToward(c, {c.x + 50, c.y + 200}), bub::kMinAngle);  // below the catapult, right
  EXPECT_EQ(bub::aimAngleToward(c, {c.x - 50, c.y + 200}), bub::kMaxAngle);
  EXPECT_EQ(bub::aimAngleToward(c, c), bub::kMinAngle);
}

// Angles between 0 and 180 are clamped silently, as 5 and 175 show. A value that is not a number
// would pass through ordinary comparisons, so it becomes 90, straight up, with a log line.
TEST(BubbleShot, AnglesAreClampedAndNonsenseIsLogged) {
  bubtest::LogLines log;
  EXPECT_EQ(bub::clampAngle(5), bub::kMinAngle);
  EXPECT_EQ(bub::clampAngle(175), bub::kMaxAngle);
  EXPECT_EQ(bub::clampAngle(45), 45);
  // Has to stand before the two bad values, because the log keeps what they add.
  EXPECT_TRUE(log.empty());  // aiming a little too flat is normal play
  EXPECT_EQ(bub::clampAngle(std::nan("")), 90);
  EXPECT_TRUE(log.contains("not a number"));
  EXPECT_EQ(bub::clampAngle(400), bub::kMaxAngle);
  EXPECT_TRUE(log.contains("outside 0..180"));
}

}  // namespace
