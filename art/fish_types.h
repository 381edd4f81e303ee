// The look of every fish type: body proportions, fins, tail, palette and markings.
// Types 1-24 are common fish, 25-36 rare ones; the table index is type - 1.
#pragma once
#include <array>
#include <span>

#include "art/canvas.h"

namespace art {

enum class TailShape { Fork, Round, Fan, Lyre, Veil, Pointed, Sword, Crescent };
enum class FinShape { Sail, Triangle, Spiky, Ribbon, Streamer, Rounded };
enum class Marking {
  None,
  Bands,      // vertical bands across the body (count, width)
  EdgedBands, // clownfish bands: light bands with dark edges
  Stripes,    // lengthwise stripes (count, width, at heights around `pos`)
  Spots,      // small round spots
  Blotches,   // large soft patches (koi)
  Wavy,       // wavy lengthwise lines (discus)
  Scales,     // rows of scale arcs
  Mask,       // a dark sweep from the eye to the tail (tang)
  Swirls,     // curly lines (mandarin)
  Diagonal,   // slanted thin lines (butterflyfish)
  Eyespot,    // a ringed false eye near the tail
  Stars,      // tiny bright dots with a few twinkles (galaxy)
  Chevrons,   // V marks pointing to the head
};

// A fin along the back (dorsal) or the belly (anal). Positions run along the body from
// 0 at the tail base to 1 at the nose; sizes are fractions of the body length.
struct FinDef {
  double from = 0.25, to = 0.6;
  double height = 0.16;
  double sweep = 0.6;  // how far the fin's edge leans back towards the tail
  double peak = 0.4;   // where along the fin it is highest (0 back end, 1 front end)
  FinShape shape = FinShape::Sail;
};

struct MarkingDef {
  Marking kind = Marking::None;
  Rgb colour;
  int count = 0;
  double width = 0.05;
  double pos = 0.5;    // height across the body (stripes, spots band), -1 .. 1
  Rgb edge{0, 0, 0, 0};
  double from = 0.0;   // part of the body the marking covers, along it
  double to = 1.0;
};

struct FishType {
  const char* name = "";
  // Body, in units of the body length (nose to tail base = 1).
  double height = 0.45;     // depth at the deepest point
  double topShare = 0.52;   // part of the depth above the spine
  double hump = 0.55;       // where the body is deepest (0 tail base, 1 nose)
  double peduncle = 0.07;   // half-depth where the tail joins
  double nose = 2.0;        // 1 pointed .. 3 blunt
  double waist = 1.0;       // how quickly the body fills out behind the deepest point
  double wave = 0.0;        // swimming wave along the body: 0 a fish, ~0.05 an eel
  // Tail.
  TailShape tail = TailShape::Fork;
  double tailLength = 0.32;
  double tailSpread = 0.24;
  // Fins.
  FinDef dorsal;
  FinDef anal{0.12, 0.38, 0.1, 0.6, 0.4, FinShape::Sail};
  double pectoral = 0.16;
  double pelvic = 0.08;
  // Colours.
  Rgb back, body, belly, fin;
  Rgb rear{0, 0, 0, 0};     // when set, the body fades into this colour towards the tail
  Rgb finTip{0, 0, 0, 0};   // when set, fins shade into this colour at their edges
  Rgb tailColour{0, 0, 0, 0};  // when set, the tail differs from the other fins
  Rgb eye = hex(0x2a1a0a);  // iris colour
  std::array<MarkingDef, 3> markings{};
  double eyeSize = 0.055;
  double finAlpha = 0.85;
  // Extras.
  bool spikes = false;      // puffer spines around the outline
  bool whiskers = false;    // catfish barbels
  bool lips = false;        // kissing-fish mouth
  bool rare = false;        // glow, gold trims and sparkles
  bool iridescent = false;  // a sheen of shifting hues over the body
  Rgb glowColour{1, 0.9, 0.5, 0.6};
  Rgb trim{0, 0, 0, 0};     // fin edge colour (gold on rare fish)
};

constexpr int kFishTypeCount = 36;
constexpr int kCommonFishCount = 24;

// The type table, index = type - 1.
std::span<const FishType> fishTypes();
// The generic looks shared by every baby and dead fish.
const FishType& genericFry();
const FishType& genericFish();

}  // namespace art
