// Rebuilding and making decorations.
#include "shop/decoration_obj_db.h"

#include <cmath>
#include <string>

#include "core/fish_scene.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/shop_content.h"

namespace gf {
namespace {

constexpr const char* kDecorationSprites = "Decoration/";

// A scale this close to 0 leaves nothing to see or tap.
bool unusable(float v) { return !std::isfinite(v) || std::fabs(v) < 0.01f; }

void dress(eng::GameObject& deco, int number) {
  if (auto* img = deco.get<eng::Image>()) {
    img->sprite = kDecorationSprites + std::to_string(number);
    img->setNativeSize();
  }
}

}  // namespace

eng::Vec3 usableDecorationScale(eng::Vec3 stored) {
  eng::Vec3 s = stored;
  if (unusable(s.x)) s.x = kDecorationStartScale;
  if (unusable(s.y)) s.y = kDecorationStartScale;
  if (!std::isfinite(s.z) || s.z == 0) s.z = 1;
  return s;
}

void DecorationObjDB::Start() { GetDecorationBackUp(); }

eng::GameObject* DecorationObjDB::copyTemplate() {
  eng::GameObject* tmpl = decorationObj.get();
  if (!tmpl) {
    eng::logError("decorations", "the decoration store has no template; no decoration made");
    return nullptr;
  }
  eng::GameObject* deco = eng::instantiate(world(), *tmpl, &gameObject());
  deco->transform().localEuler = {};
  return deco;
}

void DecorationObjDB::GetDecorationBackUp() {
  if (rebuilt_) return;  // once per scene: a second rebuild would double every decoration
  rebuilt_ = true;
  eng::Store& s = store();
  const int last = s.getInt(key::decoAmounnt);
  const int known = shopContent(world()).decorations.itemCount();
  for (int n = 1; n <= last; ++n) {
    const std::string typeKey = key::numbered(key::decotype, n);
    if (!s.hasKey(typeKey)) continue;  // sold
    const int number = s.getInt(typeKey);
    if (known > 0 && (number < 1 || number > known)) {
      eng::logWarn("decorations", typeKey + " holds " + std::to_string(number) + ", not a decoration (1 to " +
                                      std::to_string(known) + "); decoration " + std::to_string(n) + " left out");
      continue;
    }
    eng::GameObject* deco = copyTemplate();
    if (!deco) return;
    deco->setName(std::to_string(n));
    dress(*deco, number);
    deco->transform().localPosition() = readVector(s, key::numbered(key::decopos, n));
    deco->transform().localScale = usableDecorationScale(readVector(s, key::numbered(key::decoScale, n)));
    deco->setActive(true);
    objVal = deco->ref();
    value = n;
  }
}

void DecorationObjDB::DecorationInst(int val) {
  eng::Store& s = store();
  const int n = s.getInt(key::decoAmounnt) + 1;
  eng::GameObject* deco = copyTemplate();
  if (!deco) return;
  s.setInt(key::numbered(key::decotype, n), val);
  s.setInt(key::decoAmounnt, n);
  objVal = deco->ref();
  value = n;

  // Its sound (a thud, or the rustle of a plant) is heard when it lands; the covering
  // shop switches it on as it closes.
  auto* sound = deco->get<eng::AudioSource>();
  if (sound) {
    sound->clip = val < kFirstPlantItem ? Decoration : plant;
    sound->setEnabled(false);
  }
  deco->setName(std::to_string(n));
  dress(*deco, val);
  deco->transform().localScale = {kDecorationStartScale, kDecorationStartScale, 1};

  // It lands on the sand at a random x; the drop from the template's height waits,
  // paused, for the covering shop to close. The landing place is where it is kept from
  // now on, so a crash before the drop finds it on the sand.
  const eng::Vec3 top = decorationObj.get()->transform().localPosition();
  const float x = canvasUnits(random().range(-kDecorationSpreadX, kDecorationSpreadX));
  eng::Vec3 landing = transform().toLocal({x, canvasUnits(kDecorationDropY), 0});
  landing.z = top.z;
  deco->transform().localPosition() = landing;
  tweens().moveLocal(deco->ref(), landing, kDecorationDropSeconds, eng::AxisY)
      .from({landing.x, top.y, top.z})
      .setEase(eng::Ease::Linear)
      .onComplete([ref = deco->ref()] {
        if (eng::GameObject* o = ref.get())
          if (auto* landed = o->get<eng::AudioSource>(); landed && landed->enabled()) landed->Play();
      });
  tweens().pause(deco->ref());
  deco->setActive(true);
  writeVector(s, key::numbered(key::decopos, n), deco->transform().localPosition());
  writeVector(s, key::numbered(key::decoScale, n), deco->transform().localScale);
}

}  // namespace gf
