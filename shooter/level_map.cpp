// The level map: progress from the store, pages of level nodes, playing a level.
#include "shooter/level_map.h"

#include <algorithm>
#include <string>

#include "bubbles/level.h"
#include "core/game.h"
#include "core/keys.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/level_library.h"
#include "shooter/shooter_menus.h"
#include "ui/toast.h"

namespace bub {
namespace {
// Paints the level map from stored progress and turns a tap on a node into a level start. Start
// reads the progress once, refreshes each node from it and opens the page that holds the next
// level. openLevel writes its choice to the store before loading the scene, because
// ShooterLevel::Awake reads it there. openLevel and Back share leaving_, so once one of them has
// begun a scene change, both ignore further calls.
constexpr float kMapToastY = 700;
eng::GameObject* nodeObject(eng::World& world, int level) {
  return eng::find(world, "Canvas/Levels/Level" + std::to_string(level));
}
}  // namespace

int storedStars(eng::World& world, int level) {
  if (!eng::hasStore(world)) return 0;
  const std::string key = gf::key::levelStars(level);
  const int stored = eng::storeOf(world).getInt(key);
  // Only the returned count is clamped, the stored one stays: 7 reads as 3 and -1 as 0, with a
  // warning on each read.
  const int stars = std::clamp(stored, 0, kStarCount);
  if (stars != stored)
    eng::logWarn("bubbles", "\"" + key + "\" holds " + std::to_string(stored) + " stars; shown as " + std::to_string(stars));
  return stars;
}

bool levelOpen(eng::World& world, int level) {
  const int count = levelCount(world);
  if (level < 1 || level > count) return false;
  // Level 1 is open whatever the store holds; without a store it is the only open one.
  if (level == 1 || !eng::hasStore(world)) return level == 1;
  const eng::Store& store = eng::storeOf(world);
  if (store.getInt(gf::key::LevelAllDone) == 1) return true;
  if (level <= store.getInt(gf::key::OpenLevel, 1)) return true;
  // Stars open levels past OpenLevel too: with OpenLevel 3 and stars on level 6 alone, 6 and 7 are
  // open while 5 stays locked. Level is at least 2 here, so level - 1 exists.
  return storedStars(world, level) > 0 || storedStars(world, level - 1) > 0;
}

std::string lockedLevelNote(int level) {
  // A won level opens the one after it, so the level before is always the way in.
  return "Win level " + std::to_string(std::max(1, level - 1)) + " first";
}

MapProgress readMapProgress(eng::World& world) {
  MapProgress p;
  p.count = levelCount(world);
  p.allDone = eng::hasStore(world) && eng::storeOf(world).getInt(gf::key::LevelAllDone) == 1;
  // The next level is the first open one not yet won; replaying an early level does not
  // move the highlight back.
  p.next = 0;
  // The search ends as soon as p.next leaves 0. With stars on levels 1 and 2 and OpenLevel 3, it
  // ends at 3.
  for (int n = 1; n <= p.count && p.next == 0; ++n)
    if (levelOpen(world, n) && storedStars(world, n) == 0) p.next = n;
  // Reached when each open level has stars, or when there are no levels. OpenLevel is then held
  // within the map, and an empty map gives 1.
  if (p.next == 0) p.next = std::clamp(eng::hasStore(world) ? eng::storeOf(world).getInt(gf::key::OpenLevel, 1) : 1, 1,
                                       std::max(1, p.count));
  return p;
}

void LevelMap::Start() {
  if (hasStore()) {
    eng::Store& store = this->store();
    if (store.getInt(gf::key::Won) == 1) {
      // Cleared as it is read, so one win brings up the panel at most once. With 60 levels,
      // OpenLevel 60 shows it (60 < 61) and 59 does not.
      store.setInt(gf::key::Won, 0);
      const int open = store.getInt(gf::key::OpenLevel, 0);
      if (levelCount(world()) < open + 1)
        if (eng::GameObject* c = gameObject().find("Congratulations")) c->setActive(true);
    }
  }
  const MapProgress progress = readMapProgress(world());
  for (int n = 1; n <= progress.count; ++n) refreshNode(n, progress);
  // Levels count from 1 and pages from 0: level 20 gives 19 / 20 = page 0, level 21 gives page 1.
  showPage((progress.next - 1) / kLevelsPerPage);
}

void LevelMap::refreshNode(int level, const MapProgress& progress) {
  eng::GameObject* node = nodeObject(world(), level);
  if (!node) return;
  const bool open = levelOpen(world(), level);
  if (auto* img = node->get<eng::Image>()) img->sprite = open ? "Shooter/level_node" : "Shooter/level_node_locked";
  // Locked levels show their number too, so a player sees where the road leads.
  if (eng::GameObject* number = node->find("Number")) number->setActive(true);
  const int stars = open ? storedStars(world(), level) : 0;
  for (int i = 0; i < kStarCount; ++i)
    if (eng::GameObject* star = node->find("Star" + std::to_string(i + 1))) {
      star->setActive(open);
      if (auto* img = star->get<eng::Image>()) img->sprite = i < stars ? "Icons/star" : "Icons/star_empty";
    }
  eng::GameObject* mark = node->find("Next");
  if (mark) {
    const bool next = level == progress.next;
    mark->setActive(next);
    if (next) tweens().scale(mark->ref(), {1.15f, 1.15f, 1}, 0.6f).setLoops(-1, eng::LoopType::PingPong);
  }
}

void LevelMap::showPage(int page) {
  const int count = levelCount(world());
  // Rounds up: 41 levels give (41 + 19) / 20 = 3 pages. An empty map still has one page, which
  // keeps the clamp's upper bound from falling below 0.
  const int pages = std::max(1, (count + kLevelsPerPage - 1) / kLevelsPerPage);
  page_ = std::clamp(page, 0, pages - 1);
  for (int n = 1; n <= count; ++n)
    if (eng::GameObject* node = nodeObject(world(), n)) node->setActive((n - 1) / kLevelsPerPage == page_);
  const int first = page_ * kLevelsPerPage + 1;
  // The last page may be part full: with 45 levels, page 2 is titled 41 - 45.
  const int last = std::min(count, first + kLevelsPerPage - 1);
  if (eng::GameObject* title = gameObject().find("Title"))
    if (auto* t = title->get<eng::Text>()) t->text = "LEVELS " + std::to_string(first) + " - " + std::to_string(last);
  if (eng::GameObject* prev = gameObject().find("PrevBtn")) prev->setActive(page_ > 0);
  if (eng::GameObject* next = gameObject().find("NextBtn")) next->setActive(page_ + 1 < pages);
}

void LevelMap::openLevel(int level) {
  if (leaving_) return;
  if (!levelOpen(world(), level)) {
    eng::logInfo("bubbles", "level " + std::to_string(level) + " is not open yet");
    if (eng::GameObject* node = nodeObject(world(), level)) {
      tweens().punchScale(node->ref(), {0.2f, 0.2f, 0}, 0.3f);
      // Under the title, clear of the road's buttons (the usual place covers the first row).
      gf::showToast(world(), lockedLevelNote(level), kMapToastY);
    }
    return;
  }
  // Set before the store is written, so a second tap cannot store another level while the scene
  // change is under way.
  leaving_ = true;
  if (hasStore()) {
    // A replay leaves "OpenLevel", the highest level reached, as it is: the quests and
    // the map judge progress by it.
    eng::Store& store = this->store();
    // With OpenLevel 12, a tap on 5 stores replayLevel 5 and leaves the 12. Once all levels are
    // done, a tap on 5 takes the other branch and OpenLevel becomes 5.
    if (level < store.getInt(gf::key::OpenLevel, 1) && store.getInt(gf::key::LevelAllDone) != 1) {
      store.setInt(gf::key::replayLevel, level);
    } else {
      store.setInt(gf::key::OpenLevel, level);
      // A leftover replay number below OpenLevel would make ShooterLevel::Awake play that level
      // instead of this one.
      store.deleteKey(gf::key::replayLevel);
    }
  }
  eng::loadScene(world(), gf::kShooterScene);
}

void LevelMap::Back() {
  if (leaving_) return;
  leaving_ = true;
  eng::loadScene(world(), tankScene(world()));
}

void LevelMap::CloseCongratulations() {
  if (eng::GameObject* c = gameObject().find("Congratulations")) c->setActive(false);
}

void LevelMap::Update() {
  eng::Input& input = this->input();
  if (!input.backPressed()) return;
  input.useBack();
  // An open congratulations panel takes the back press for itself; the map is left only when the
  // panel is closed or absent.
  eng::GameObject* c = gameObject().find("Congratulations");
  if (c && c->activeSelf()) CloseCongratulations();
  else Back();
}

bool LevelNode::OnPointerClick() {
  if (eng::GameObject* canvas = eng::find(world(), "Canvas"))
    if (auto* map = canvas->get<LevelMap>()) map->openLevel(level);
  return true;
}

}  // namespace bub
