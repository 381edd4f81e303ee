// `BoostShop`: the booster panel of a level ("Canvas/BoostShop"). A booster button opens
// it for its booster: a picture, what the booster does, its price in coins, and how many
// rewarded videos would give it free. Buying charges the stored coin balance at once;
// the last of the videos grants it free and counts it for the quest chain.
//
// Runner: `tap Canvas/Boosters/Boost1` opens it; `tap Canvas/BoostShop/BuyBtn`,
// `tap Canvas/BoostShop/VideoBtn`, `tap Canvas/BoostShop/CloseBtn`.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "bubbles/boost.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

struct BoostShopDef {
  std::array<std::string, bub::kBoostTypeCount> icons{"Shooter/booster/extra", "Shooter/booster/2", "Shooter/booster/aim"};
  std::array<int, bub::kBoostTypeCount> prices{20, 30, 40};  // coins
  std::array<int, bub::kBoostTypeCount> videoTime{2, 2, 3};  // videos for a free booster
};

class BoostShop : public eng::ComponentT<BoostShop> {
 public:
  static constexpr const char* kTypeName = "BoostShop";
  // Told the coins to charge (0 for a free booster); answers whether it was given.
  using BuyCallback = std::function<bool(int coins)>;

  BoostShopDef def;
  eng::ObjRef icon, title, description, price, videtime;
  eng::ObjRef note;  // a line for what went wrong (no video)

  // Opens the panel for booster `type`; `buySuccess` charges and arms it.
  void SetBoost(bub::BoostType type, BuyCallback buySuccess);
  // Sets the booster and callback for an advert, showing nothing.
  void SetBoostForAds(bub::BoostType type, BuyCallback buySuccess);
  // Buys at the price in coins; below it refused (the panel closes, nothing charged, a
  // toast says the price).
  void BuyBoost();
  // The video button: asks for a rewarded video; one watched to the end counts.
  void WatchVideo();
  // One video watched: the last one needed grants the booster free (through AfterAd)
  // and the count starts again.
  void VideoWatchForB();
  // A video granted the booster: free.
  void AfterAdvert();
  // The same, first recorded for the quest chain by its task.
  void AfterAd();
  void Close();

  [[nodiscard]] bub::BoostType boostType() const { return boostType_; }
  [[nodiscard]] bool isOpen() const;
  // Videos still to watch for a free booster of `type` (the scene's count until some
  // are watched; kept while the level scene lives).
  [[nodiscard]] int videosLeft(bub::BoostType type);

  static void registerOps(eng::OpBuilder<BoostShop>& b) {
    b.op("SetBoost", &BoostShop::SetBoostOp)
        .op("SetBoostForAds", &BoostShop::SetBoostForAdsOp)
        .op("BuyBoost", &BoostShop::BuyBoost)
        .op("WatchVideo", &BoostShop::WatchVideo)
        .op("VideoWatchForB", &BoostShop::VideoWatchForB)
        .op("AfterAdvert", &BoostShop::AfterAdvert)
        .op("AfterAd", &BoostShop::AfterAd)
        .op("Close", &BoostShop::Close);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(icon);
    v(title);
    v(description);
    v(price);
    v(videtime);
    v(note);
  }

 private:
  // The runner's forms: the level's own purchase as the callback.
  void SetBoostOp(int type);
  void SetBoostForAdsOp(int type);
  [[nodiscard]] BuyCallback levelPurchase(bub::BoostType type) const;
  void recordForQuests();
  void grant(int coins);
  [[nodiscard]] std::size_t index() const { return static_cast<std::size_t>(boostType_); }
  int& left(std::size_t i);
  // The title line: a booster's own name on one line (its line breaks become spaces, a
  // size smaller), or the panel's own title for a booster without one.
  void showTitle(std::string_view name);

  std::array<int, bub::kBoostTypeCount> videoTime_{};
  bool countsSet_ = false;
  std::string panelTitle_;
  float panelTitleSize_ = 0;  // 0: the panel's title not read yet

  bub::BoostType boostType_ = bub::BoostType::ExtraSwitchBallsBoost;
  BuyCallback buySuccess_;
};

// The booster panel of the running level scene ("Canvas/BoostShop", shown or not), or null.
[[nodiscard]] BoostShop* boostShop(eng::World& world);

// `changeboosteroff`: while its object shows, `changebtn` is hidden (0.1 s after the
// object shows; shown again when it hides), so a panel's caller cannot be pressed twice.
class changeboosteroff : public eng::ComponentT<changeboosteroff> {
 public:
  static constexpr const char* kTypeName = "changeboosteroff";
  static constexpr float kHideDelay = 0.1f;
  eng::ObjRef changebtn;
  void OnEnable() override;
  void OnDisable() override;
  void HideChangeButton();
  static void registerOps(eng::OpBuilder<changeboosteroff>& b) {
    b.op("HideChangeButton", &changeboosteroff::HideChangeButton);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(changebtn); }
};

}  // namespace gf
