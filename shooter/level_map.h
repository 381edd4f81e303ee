// The level map "map": the levels as numbered nodes on the road (bubbles/map_road.h),
// twenty to a page, with the stars each has earned; open levels can be played, the next
// one to play is highlighted. Tapping an open level stores it as "OpenLevel" and loads
// the level scene; tapping a locked one says, in a toast, which win opens it.
//
// Paths: Canvas/Levels/Level7 (a node; only the shown page's nodes are active),
// Canvas/PrevBtn, Canvas/NextBtn, Canvas/BackBtn, Canvas/Congratulations.
#pragma once
#include <string>

#include "engine/component.h"

namespace eng {
class World;
}

namespace bub {

inline constexpr int kLevelsPerPage = 20;

// What the map shows of the stored progress.
struct MapProgress {
  int count = 0;      // levels on the map
  int next = 1;       // the level to play next (highlighted)
  bool allDone = false;
};
[[nodiscard]] MapProgress readMapProgress(eng::World& world);
// Stars earned in a level, 0..3 (a damaged stored count is clamped).
[[nodiscard]] int storedStars(eng::World& world, int level);
// Whether a level can be played: level 1, any level up to "OpenLevel", any level won
// before or right after a won one, every level once all are done.
[[nodiscard]] bool levelOpen(eng::World& world, int level);
// What a tap on a locked level says: the level whose win opens it ("Win level 4 first").
[[nodiscard]] std::string lockedLevelNote(int level);

// On the map's canvas.
class LevelMap : public eng::ComponentT<LevelMap> {
 public:
  static constexpr const char* kTypeName = "LevelMap";

  void Start() override;
  void showPage(int page);
  [[nodiscard]] int page() const { return page_; }
  // Plays a level when it is open; a closed or unknown level is logged and refused.
  void openLevel(int level);

  void NextPage() { showPage(page_ + 1); }
  void PrevPage() { showPage(page_ - 1); }
  void Back();
  void CloseCongratulations();
  void OpenLevel(int level) { openLevel(level); }
  static void registerOps(eng::OpBuilder<LevelMap>& b) {
    b.op("NextPage", &LevelMap::NextPage)
        .op("PrevPage", &LevelMap::PrevPage)
        .op("Back", &LevelMap::Back)
        .op("CloseCongratulations", &LevelMap::CloseCongratulations)
        .op("OpenLevel", &LevelMap::OpenLevel);
  }
  void Update() override;  // the back key leaves the map (once per press)

 private:
  void refreshNode(int level, const MapProgress& progress);
  int page_ = 0;
  bool leaving_ = false;
};

// One level node: a tap opens its level.
class LevelNode : public eng::ComponentT<LevelNode> {
 public:
  static constexpr const char* kTypeName = "LevelNode";
  int level = 1;
  bool OnPointerClick() override;
};

}  // namespace bub
