// `feedAnim`: the falling food a supply tile drops into the tank. Each child is a piece
// of food showing imgs[foodval]; they fall one after another, settle, animate and the
// whole drop destroys itself.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace gf {

// Process-wide `feedAnim.foodval`: the food picture of the next drop, set by the tile.
struct FeedAnimState {
  int foodval = 0;
};

inline constexpr float kFoodPieceGapSeconds = 0.1f;  // between falling pieces
inline constexpr float kFoodFallSeconds = 4;
inline constexpr int kFoodFloorMin = -200;           // landing y, whole numbers
inline constexpr int kFoodFloorMax = -151;
inline constexpr float kFoodSettleSeconds = 1.3f;
inline constexpr float kFoodAnimGapSeconds = 0.05f;  // between pieces' animators
inline constexpr float kFoodEndSeconds = 1;

class feedAnim : public eng::ComponentT<feedAnim> {
 public:
  static constexpr const char* kTypeName = "feedAnim";

  std::vector<std::string> imgs;  // food sprites

  void OnEnable() override;

 private:
  eng::Routine Drop();
};

// Makes a drop of `pieces` pieces (hidden, each with an image and a switched-off
// animator) under `parent`, showing food picture `foodval`; it starts at once.
eng::GameObject* makeFoodDrop(eng::World& world, eng::GameObject* parent, const std::vector<std::string>& imgs,
                              int foodval, int pieces = 6);

}  // namespace gf
