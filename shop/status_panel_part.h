// The aquarium scene's status panel part: the fish status panel's behaviour and buttons
// on the scene's "StatusPanel", the revival panel, the egg parent with the common and
// rare egg templates, and the `StaticFuncs` object that places and lays out the eggs.
//
// Object paths (the runner taps and calls them):
//   Canvas/Panels/StatusPanel               `FishStatusBackNext`; buttons sellBtn (AskSale),
//       deleteBtn (AskDelete), retriveBtn (AutoSpy), cureBtn (Cure: a medicine, else the shop),
//       fungal (Clean: a cleaner, else the shop), NextBtn, BackBtn, CloseBtn (CloseSound + Close)
//   Canvas/Panels/RevivalPanel              `FishStatusPanel`; buttons NextBtn (next),
//       BackBtn (back), ReviveBtn (retiveFish), DeleteBtn (AskDelete), CloseBtn (Close)
//   Canvas/Panels/FishQuestion              `ConfirmQuestion` before a sale or a removal:
//       Title, Message, Yes (sells or removes), No (keeps the fish)
//   Tank/BgForMovement/Eggs                 the waiting eggs "C0".., "R0.." (`egg`)
//   Tank/EggTemplates/EggCommon, EggRare    the inactive templates (tag "egg")
//   StaticFuncs                             `StaticFuncs` (Hatch, HatchRare, DelayHatch, ...)
#pragma once

namespace eng {
class World;
}

namespace gf {

struct FishScene;

inline constexpr const char* kStaticFuncsPath = "StaticFuncs";
inline constexpr const char* kStatusPanelPath = "Canvas/Panels/StatusPanel";
inline constexpr const char* kRevivalPanelPath = "Canvas/Panels/RevivalPanel";
inline constexpr const char* kFishQuestionName = "FishQuestion";
inline constexpr const char* kFishQuestionPath = "Canvas/Panels/FishQuestion";
inline constexpr const char* kEggParentPath = "Tank/BgForMovement/Eggs";

void buildStatusPanelPart(eng::World& world, FishScene& scene);

}  // namespace gf
