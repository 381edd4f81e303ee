// The lamp offer of a level: the "+" on a colour lamp (`plusval`) opens the offer panel
// (`TembryExtraBooster`, "Canvas/BoosterOffer") for that lamp, which charges it at once
// for gems, or free after a number of rewarded videos.
//
// Runner: `tap Canvas/Lamps/Lamp2/Plus`, then `tap Canvas/BoosterOffer/BuyBtn`,
// `tap Canvas/BoosterOffer/VideoBtn` or `tap Canvas/BoosterOffer/CloseBtn`.
#pragma once
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

inline constexpr int kOfferLamps = 3;

struct ExtraBoosterDef {
  std::array<std::string, kOfferLamps> boosterImg{"Shooter/lamp", "Shooter/lamp", "Shooter/lamp"};
  std::array<std::string, kOfferLamps> firstLine{"BOMB", "ROW BLAST", "COLOUR BLAST"};
  std::array<std::string, kOfferLamps> seconfLine{"blows up the bubbles", "clears the row", "pops every bubble"};
  std::array<std::string, kOfferLamps> thirdLine{"around where it lands", "where it lands", "of its colour"};
  std::array<int, kOfferLamps> prices{2, 3, 3};      // gems
  std::array<int, kOfferLamps> videoAmnt{2, 2, 3};  // videos for a free charge
};

// `plusval.valplus`: the lamp the offer is for (0..kOfferLamps-1), for the process.
struct OfferedLamp {
  int valplus = 0;
};

// What a lamp charge bought without the gems for it says (a toast).
[[nodiscard]] std::string lampRefusal(int gems);

class TembryExtraBooster : public eng::ComponentT<TembryExtraBooster> {
 public:
  static constexpr const char* kTypeName = "TembryExtraBooster";
  ExtraBoosterDef def;
  std::array<eng::ObjRef, kOfferLamps> lamps;     // the lamps, each with a LampButton
  eng::ObjRef description, videotxt, cointxt, icon, note;

  // Fills the offer for the lamp in `valplus`.
  void OnEnable() override;
  // Buys in gems; below the price the offer closes and nothing is charged.
  void BuyBooster();
  // The video button: asks for a rewarded video; one watched to the end counts.
  void WatchVideo();
  // One video of the offer watched; the last one needed charges the lamp free.
  void VideoTembryExtra();
  void Close();
  // Videos still to watch for a free charge of lamp `lamp` (kept while the scene lives).
  [[nodiscard]] int videosLeft(int lamp);

  static void registerOps(eng::OpBuilder<TembryExtraBooster>& b) {
    b.op("BuyBooster", &TembryExtraBooster::BuyBooster)
        .op("WatchVideo", &TembryExtraBooster::WatchVideo)
        .op("VideoTembryExtra", &TembryExtraBooster::VideoTembryExtra)
        .op("Close", &TembryExtraBooster::Close);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& l : lamps) v(l);
    v(description);
    v(videotxt);
    v(cointxt);
    v(icon);
    v(note);
  }

 private:
  [[nodiscard]] int offered() const;  // valplus, checked
  bool grant();
  int& left(std::size_t lamp);
  std::array<int, kOfferLamps> videoAmnt_{};
  bool countsSet_ = false;
};

// `plusval`: on a lamp's "+" button; while the level is in play it opens the offer for
// lamp `val`.
class plusval : public eng::ComponentT<plusval> {
 public:
  static constexpr const char* kTypeName = "plusval";
  eng::ObjRef panelPlus;  // the offer panel
  int val = 0;            // the lamp this button offers
  void ActivePanel(int lamp);
  void Open() { ActivePanel(val); }
  static void registerOps(eng::OpBuilder<plusval>& b) {
    b.op("ActivePanel", &plusval::ActivePanel).op("Open", &plusval::Open);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(panelPlus); }
};

}  // namespace gf
