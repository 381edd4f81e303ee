// The 36 fish types of the shop, each with its own shape, fins, palette and markings.
#include "art/fish_types.h"

#include <vector>

namespace art {

namespace {

// Width, from and to are measured along the body, where 0 is the tail base and 1 the nose. The
// range holds the centres of the bands, so the outer ones reach half a width beyond it. Four bands
// from 0.05 to 0.86 are centred at 0.86, 0.59, 0.32 and 0.05, and a width of 0.065 shrinks to
// 0.063 for the front one and 0.050 for the rear one. A single band sits at to, which is why such
// entries give the same number twice. The edge colour is stored, but paintBands does not use it
// for this kind.
MarkingDef bands(Rgb c, int n, double w, double from, double to, Rgb edge = {0, 0, 0, 0}) {
  // The values are matched to the fields of MarkingDef by position: kind, colour, count, width,
  // pos, edge, from, to. Several neighbours are plain numbers, so reordering those fields would
  // still compile and quietly change the markings. The 0 fills pos, which bands do not read.
  return {Marking::Bands, c, n, w, 0, edge, from, to};
}
MarkingDef edgedBands(Rgb c, int n, double w, double from, double to, Rgb edge) {
  return {Marking::EdgedBands, c, n, w, 0, edge, from, to};
}
// pos and width are measured across the body, in units where the spine is 0, the back edge 1 and
// the belly edge -1, while from and to run along it. One stripe lies exactly at pos; more than one
// are spread between pos and -pos, so six with pos 0.82 are 0.328 apart. A width of 0.32 at pos
// 0.22 covers 0.06 to 0.38. The default range ends at 0.88, which keeps the stripe off the tip of
// the nose.
MarkingDef stripes(Rgb c, int n, double w, double pos, double from = 0.02, double to = 0.88) {
  // The empty colour fills the edge slot, which paintStripes does not read; it has to be there so
  // that from and to land in the right fields.
  return {Marking::Stripes, c, n, w, pos, {0, 0, 0, 0}, from, to};
}
// size is the mean radius in body lengths, and each spot varies it by a factor between 0.7 and
// 1.3: 0.03 gives radii from 0.021 to 0.039. from and to limit the centres along the body, so a
// spot can reach past them by its radius. Spots are placed without regard to each other and may
// overlap, so fewer than n may be seen apart.
MarkingDef spots(Rgb c, int n, double size, double from = 0.05, double to = 0.95) {
  return {Marking::Spots, c, n, size, 0, {0, 0, 0, 0}, from, to};
}
// For the kinds that lay themselves out and so ignore from and to. The meaning of w depends on the
// painter: it is the radius of a scale or an eyespot, the mean size of a blotch or star, and the
// line width for swirls, diagonals and chevrons; wavy lines use 0.45 of it. pos matters only to
// the eyespot. Scales, mask and eyespot ignore n, which is why 0 will do for them, but any other
// kind made with the default n of 0 paints nothing.
MarkingDef make(Marking kind, Rgb c, int n = 0, double w = 0.05, double pos = 0.5) {
  return {kind, c, n, w, pos, {0, 0, 0, 0}, 0, 1};
}
// from and to are places along the body, with from at the rear. The height is in body lengths, and
// sweep is how far a point leans back for each unit of height. peak runs from 0 at the rear end of
// the fin to 1 at the front. A dorsal fin from 0.3 to 0.72 with peak 0.45 is highest above u =
// 0.489; with height 0.22 and sweep 0.5 its top then lies 0.11 further back. Ribbon fins ignore
// peak, and a fin with no height, or with to not above from, is left out.
FinDef fin(double from, double to, double height, double sweep, double peak, FinShape shape) {
  // Again matched by position. Five of the six values are plain numbers, so the order here must
  // stay that of the fields in FinDef.
  return {from, to, height, sweep, peak, shape};
}

// The common trim of the rare fish. Golden arowana and Galaxy fish set a trim of their own
// instead, so a change here does not reach them.
const Rgb kGold = hex(0xffd45a);

// Builds the table in the order in which fishTypes() hands it out. The numbers in the comments
// start at 1, so a type's index is its number less one: Goldfish is 0 and Galaxy fish is 35. The
// common types come first and the rare ones fill indices 24 to 35. Adding a type in the middle
// moves the index of every type after it. Fields that are not named keep their defaults from
// FishType, and C++ requires the named ones to appear in the order in which that struct declares
// them.
std::vector<FishType> buildTable() {
  // Lengths are fractions of the body length, so they do not depend on the size of the picture. A
  // few limits come from FishShape: hump has to lie between 0 and 1, topShare splits the height
  // between back and belly, and a wave above 0 switches to the eel's way of swimming. Hatchetfish,
  // with height 0.72 and topShare 0.24, has 0.173 above the spine and 0.547 below. A pelvic size
  // of 0 leaves that fin out. Markings are painted in the order listed, so the black patches of
  // the Koi lie over the orange ones.
  std::vector<FishType> t;
  // 1 Goldfish: round, fan tail, warm orange with a sheen of scales.
  t.push_back({.name = "Goldfish", .height = 0.6, .hump = 0.55, .nose = 2.2, .tail = TailShape::Fan,
               .tailLength = 0.46, .tailSpread = 0.36,
               .dorsal = fin(0.3, 0.72, 0.22, 0.5, 0.45, FinShape::Sail),
               .anal = fin(0.1, 0.32, 0.14, 0.7, 0.4, FinShape::Sail),
               .back = hex(0xe2561a), .body = hex(0xff8c1f), .belly = hex(0xffd98a), .fin = hex(0xff9d45),
               .finTip = hex(0xffd08a),
               .markings = {make(Marking::Scales, hex(0xc04a10, 0.35), 0, 0.05)}});
  // 2 Neon tetra: slim, a glowing blue line over a red rear belly.
  t.push_back({.name = "Neon tetra", .height = 0.34, .hump = 0.5, .nose = 1.8, .tail = TailShape::Fork,
               .tailLength = 0.27, .tailSpread = 0.18,
               .dorsal = fin(0.42, 0.58, 0.12, 0.5, 0.55, FinShape::Triangle),
               .anal = fin(0.12, 0.36, 0.08, 0.5, 0.6, FinShape::Triangle), .pectoral = 0.12,
               .back = hex(0x5d6e58), .body = hex(0xc9d8de), .belly = hex(0xf3f6f7), .fin = hex(0xd8e4ea),
               .markings = {stripes(hex(0xe8243a), 1, 0.55, -0.45, 0.0, 0.55),
                            stripes(hex(0x19d2ff), 1, 0.32, 0.22, 0.03, 0.86)},
               .finAlpha = 0.55});
  // 3 Clownfish: orange, three white bands edged in black.
  t.push_back({.name = "Clownfish", .height = 0.52, .hump = 0.55, .nose = 2.4, .tail = TailShape::Round,
               .tailLength = 0.27, .tailSpread = 0.21,
               .dorsal = fin(0.2, 0.72, 0.15, 0.35, 0.35, FinShape::Rounded),
               .anal = fin(0.1, 0.34, 0.13, 0.4, 0.5, FinShape::Rounded),
               .back = hex(0xe4520a), .body = hex(0xff7a1c), .belly = hex(0xffa448), .fin = hex(0xff7e22),
               .markings = {edgedBands(hex(0xffffff), 3, 0.11, 0.1, 0.79, hex(0x1c1410))},
               .trim = hex(0x1c1410)});
  // 4 Guppy: small silver body, a huge painted fan tail.
  t.push_back({.name = "Guppy", .height = 0.36, .hump = 0.6, .nose = 1.8, .tail = TailShape::Fan,
               .tailLength = 0.78, .tailSpread = 0.46,
               .dorsal = fin(0.22, 0.5, 0.18, 0.9, 0.3, FinShape::Sail),
               .anal = fin(0.12, 0.3, 0.08, 0.6, 0.5, FinShape::Triangle), .pectoral = 0.12,
               .back = hex(0x6f8ea2), .body = hex(0xa9c2d1), .belly = hex(0xedf3f6), .fin = hex(0xff5f8f),
               .finTip = hex(0x7a46ff),
               .markings = {spots(hex(0x2a7fff), 6, 0.035, 0.02, 0.4)}});
  // 5 Blue tang: flat oval, royal blue with a dark sweep and a yellow tail.
  t.push_back({.name = "Blue tang", .height = 0.62, .hump = 0.52, .peduncle = 0.06, .nose = 2.0,
               .tail = TailShape::Crescent, .tailLength = 0.26, .tailSpread = 0.24,
               .dorsal = fin(0.08, 0.74, 0.12, 0.25, 0.5, FinShape::Rounded),
               .anal = fin(0.06, 0.5, 0.11, 0.3, 0.5, FinShape::Rounded),
               .back = hex(0x1446c8), .body = hex(0x2e70f2), .belly = hex(0x5fa2ff), .fin = hex(0x1948d0),
               .tailColour = hex(0xffd21e),
               .markings = {make(Marking::Mask, hex(0x0b1640), 0, 0.05)}, .trim = hex(0x0b1640)});
  // 6 Angelfish: tall triangle of silver with black bars and streaming fins.
  t.push_back({.name = "Angelfish", .height = 0.78, .hump = 0.6, .nose = 1.5, .tail = TailShape::Lyre,
               .tailLength = 0.34, .tailSpread = 0.3,
               .dorsal = fin(0.18, 0.62, 0.36, 1.0, 0.62, FinShape::Triangle),
               .anal = fin(0.14, 0.56, 0.36, 1.0, 0.58, FinShape::Triangle), .pectoral = 0.12,
               .pelvic = 0.26, .back = hex(0xa7b0ba), .body = hex(0xdde1e6), .belly = hex(0xf6f6f2),
               .fin = hex(0xd2d8de),
               .markings = {bands(hex(0x26262e, 0.85), 3, 0.07, 0.2, 0.82)}, .finAlpha = 0.7});
  // 7 Puffer: a spiny yellow ball with brown freckles.
  t.push_back({.name = "Pufferfish", .height = 0.8, .hump = 0.5, .peduncle = 0.08, .nose = 2.6,
               .waist = 0.6, .tail = TailShape::Round, .tailLength = 0.22, .tailSpread = 0.16,
               .dorsal = fin(0.15, 0.3, 0.1, 0.5, 0.5, FinShape::Rounded),
               .anal = fin(0.12, 0.27, 0.09, 0.5, 0.5, FinShape::Rounded), .pectoral = 0.15,
               .pelvic = 0, .back = hex(0x9f7a2a), .body = hex(0xf2c94c), .belly = hex(0xfff4cc),
               .fin = hex(0xf0c060), .markings = {spots(hex(0x6b4a1a, 0.8), 18, 0.03, 0.15, 0.85)},
               .eyeSize = 0.075, .spikes = true});
  // 8 Zebra danio: slim gold with blue lengthwise stripes.
  t.push_back({.name = "Zebra danio", .height = 0.3, .hump = 0.5, .nose = 1.8, .tail = TailShape::Fork,
               .tailLength = 0.28, .tailSpread = 0.17,
               .dorsal = fin(0.36, 0.52, 0.11, 0.5, 0.5, FinShape::Triangle),
               .anal = fin(0.12, 0.34, 0.09, 0.5, 0.5, FinShape::Triangle), .pectoral = 0.12,
               .back = hex(0xb0a070), .body = hex(0xeadaa8), .belly = hex(0xf8f2de), .fin = hex(0xe8dcb0),
               .markings = {stripes(hex(0x2a4fb8), 4, 0.16, 0.62, 0.0, 0.85)}, .finAlpha = 0.6});
  // 9 Betta: deep red with enormous flowing fins edged in blue.
  t.push_back({.name = "Betta", .height = 0.4, .hump = 0.55, .nose = 1.9, .tail = TailShape::Veil,
               .tailLength = 0.62, .tailSpread = 0.46,
               .dorsal = fin(0.2, 0.52, 0.3, 0.9, 0.3, FinShape::Sail),
               .anal = fin(0.04, 0.56, 0.36, 0.8, 0.3, FinShape::Sail), .pectoral = 0.14,
               .pelvic = 0.2, .back = hex(0x9c0c2a), .body = hex(0xd41f38), .belly = hex(0xe86272),
               .fin = hex(0xc81a36), .finTip = hex(0x3a2aa8), .finAlpha = 0.8});
  // 10 Discus: a round disc of turquoise with wavy red lines.
  t.push_back({.name = "Discus", .height = 0.9, .hump = 0.5, .peduncle = 0.06, .nose = 2.2, .waist = 0.5,
               .tail = TailShape::Round, .tailLength = 0.18, .tailSpread = 0.16,
               .dorsal = fin(0.08, 0.74, 0.09, 0.3, 0.5, FinShape::Ribbon),
               .anal = fin(0.06, 0.6, 0.09, 0.3, 0.5, FinShape::Ribbon), .pectoral = 0.12,
               .back = hex(0x1c8e94), .body = hex(0x24b6b2), .belly = hex(0x7adcc8), .fin = hex(0x2a9a9a),
               .markings = {make(Marking::Wavy, hex(0xd4482a), 7, 0.045)}, .trim = hex(0xd4482a)});
  // 11 Tiger barb: gold with four black bars and red fins.
  t.push_back({.name = "Tiger barb", .height = 0.56, .hump = 0.55, .nose = 1.9, .tail = TailShape::Fork,
               .tailLength = 0.3, .tailSpread = 0.21,
               .dorsal = fin(0.38, 0.62, 0.2, 0.4, 0.55, FinShape::Triangle),
               .anal = fin(0.12, 0.32, 0.12, 0.5, 0.5, FinShape::Triangle),
               .back = hex(0xb08022), .body = hex(0xf2c244), .belly = hex(0xfff2c6), .fin = hex(0xe8321e),
               .markings = {bands(hex(0x151515), 4, 0.065, 0.05, 0.86)}});
  // 12 Swordtail: red, a long sword on the lower tail.
  t.push_back({.name = "Swordtail", .height = 0.36, .hump = 0.55, .nose = 1.8, .tail = TailShape::Sword,
               .tailLength = 0.3, .tailSpread = 0.2,
               .dorsal = fin(0.32, 0.58, 0.16, 0.6, 0.5, FinShape::Sail),
               .anal = fin(0.14, 0.3, 0.08, 0.5, 0.5, FinShape::Triangle),
               .back = hex(0xc8380e), .body = hex(0xff6a24), .belly = hex(0xffbe84), .fin = hex(0xff8a3c),
               .markings = {stripes(hex(0xa81e0c, 0.7), 1, 0.25, 0.0, 0.02, 0.9)}, .trim = hex(0x2a1a10)});
  // 13 Kissing gourami: soft pink, round mouth.
  t.push_back({.name = "Kissing gourami", .height = 0.5, .hump = 0.5, .nose = 2.6, .tail = TailShape::Round,
               .tailLength = 0.26, .tailSpread = 0.22,
               .dorsal = fin(0.08, 0.62, 0.1, 0.4, 0.3, FinShape::Ribbon),
               .anal = fin(0.04, 0.56, 0.11, 0.4, 0.3, FinShape::Ribbon),
               .back = hex(0xe07a92), .body = hex(0xf5a8b8), .belly = hex(0xfcdce2), .fin = hex(0xf8c2cc),
               .markings = {make(Marking::Scales, hex(0xd06880, 0.3), 0, 0.05)}, .lips = true});
  // 14 Moray eel: a long green body, spotted, swimming in waves.
  t.push_back({.name = "Green eel", .height = 0.14, .hump = 0.6, .peduncle = 0.03, .nose = 1.6,
               .waist = 0.4, .wave = 0.05, .tail = TailShape::Pointed, .tailLength = 0.1,
               .tailSpread = 0.05, .dorsal = fin(0.0, 0.8, 0.04, 0.2, 0.5, FinShape::Ribbon),
               .anal = fin(0.0, 0.5, 0.035, 0.2, 0.5, FinShape::Ribbon), .pectoral = 0.04, .pelvic = 0,
               .back = hex(0x3f7a1e), .body = hex(0x7fb03a), .belly = hex(0xdcec96), .fin = hex(0x6a9a2e),
               .markings = {spots(hex(0x2a4a12, 0.85), 22, 0.018, 0.0, 0.9)}, .eyeSize = 0.03});
  // 15 Koi: pearl white with red-orange patches.
  t.push_back({.name = "Koi", .height = 0.4, .hump = 0.55, .nose = 1.8, .tail = TailShape::Fork,
               .tailLength = 0.32, .tailSpread = 0.22,
               .dorsal = fin(0.26, 0.62, 0.12, 0.5, 0.4, FinShape::Sail),
               .anal = fin(0.1, 0.26, 0.08, 0.5, 0.5, FinShape::Rounded), .pectoral = 0.18,
               .back = hex(0xe6ded6), .body = hex(0xf9f5ef), .belly = hex(0xffffff), .fin = hex(0xf4ece4),
               .markings = {make(Marking::Blotches, hex(0xe8481a), 4, 0.17),
                            make(Marking::Blotches, hex(0x222222), 2, 0.07)},
               .finAlpha = 0.75, .whiskers = true});
  // 16 Yellow tang: a bright yellow disc with a pointed snout.
  t.push_back({.name = "Yellow tang", .height = 0.72, .hump = 0.55, .nose = 1.3, .tail = TailShape::Crescent,
               .tailLength = 0.22, .tailSpread = 0.2,
               .dorsal = fin(0.1, 0.72, 0.2, 0.3, 0.5, FinShape::Rounded),
               .anal = fin(0.08, 0.5, 0.18, 0.3, 0.5, FinShape::Rounded),
               .back = hex(0xf0bc00), .body = hex(0xffd800), .belly = hex(0xfff07c), .fin = hex(0xffe032),
               .markings = {make(Marking::Scales, hex(0xe8b000, 0.35), 0, 0.05)}});
  // 17 Butterflyfish: white to yellow, fine slanted lines, a false eye near the tail.
  t.push_back({.name = "Butterflyfish", .height = 0.74, .hump = 0.5, .nose = 1.3, .tail = TailShape::Round,
               .tailLength = 0.2, .tailSpread = 0.18,
               .dorsal = fin(0.08, 0.7, 0.16, 0.3, 0.5, FinShape::Rounded),
               .anal = fin(0.06, 0.5, 0.15, 0.3, 0.5, FinShape::Rounded),
               .back = hex(0xefe6bc), .body = hex(0xf9f8f0), .belly = hex(0xffffff), .fin = hex(0xffd020),
               .rear = hex(0xffd020),
               .markings = {make(Marking::Diagonal, hex(0x6a6a6a, 0.6), 9, 0.012),
                            make(Marking::Eyespot, hex(0x121212), 1, 0.07, 0.3),
                            bands(hex(0x1c1c1c), 1, 0.05, 0.86, 0.86)}});
  // 18 Catfish: flat head, whiskers, mottled brown.
  t.push_back({.name = "Catfish", .height = 0.3, .topShare = 0.46, .hump = 0.7, .peduncle = 0.05,
               .nose = 3.0, .waist = 0.7, .tail = TailShape::Fork, .tailLength = 0.25, .tailSpread = 0.17,
               .dorsal = fin(0.5, 0.68, 0.2, 0.25, 0.75, FinShape::Triangle),
               .anal = fin(0.06, 0.38, 0.06, 0.4, 0.5, FinShape::Ribbon), .pectoral = 0.16,
               .back = hex(0x4a3e32), .body = hex(0x8a7a66), .belly = hex(0xdcd2c2), .fin = hex(0x6a5a48),
               .markings = {spots(hex(0x3a2e22, 0.8), 14, 0.02, 0.02, 0.9)}, .eyeSize = 0.04,
               .whiskers = true});
  // 19 Parrotfish: sea green with pink fins and big scales.
  t.push_back({.name = "Parrotfish", .height = 0.46, .hump = 0.55, .nose = 2.6, .tail = TailShape::Crescent,
               .tailLength = 0.28, .tailSpread = 0.23,
               .dorsal = fin(0.08, 0.72, 0.08, 0.4, 0.5, FinShape::Ribbon),
               .anal = fin(0.06, 0.4, 0.08, 0.4, 0.5, FinShape::Ribbon),
               .back = hex(0x17848a), .body = hex(0x2ac2a2), .belly = hex(0xa2ecd0), .fin = hex(0xf26aa4),
               .markings = {make(Marking::Scales, hex(0x136e68, 0.55), 0, 0.06),
                            stripes(hex(0xf26aa4, 0.8), 1, 0.12, -0.1, 0.85, 1.0)},
               .trim = hex(0xf6a0c8)});
  // 20 Rainbowfish: deep blue back fading into orange at the tail.
  t.push_back({.name = "Rainbowfish", .height = 0.52, .topShare = 0.56, .hump = 0.6, .nose = 1.7,
               .tail = TailShape::Fork, .tailLength = 0.28, .tailSpread = 0.2,
               .dorsal = fin(0.14, 0.5, 0.15, 0.6, 0.5, FinShape::Sail),
               .anal = fin(0.04, 0.5, 0.15, 0.6, 0.5, FinShape::Sail),
               .back = hex(0x2050b0), .body = hex(0x3b7be2), .belly = hex(0xcae0ff), .fin = hex(0xff9a3a),
               .rear = hex(0xff7a2a),
               .markings = {stripes(hex(0xffffff, 0.3), 3, 0.12, 0.5, 0.05, 0.8)}});
  // 21 Oscar: velvet black with orange flames and a tail eye.
  t.push_back({.name = "Oscar", .height = 0.52, .hump = 0.55, .nose = 2.2, .tail = TailShape::Round,
               .tailLength = 0.27, .tailSpread = 0.21,
               .dorsal = fin(0.1, 0.7, 0.12, 0.5, 0.4, FinShape::Rounded),
               .anal = fin(0.05, 0.38, 0.13, 0.5, 0.4, FinShape::Rounded),
               .back = hex(0x161412), .body = hex(0x3c3630), .belly = hex(0x6e5c4a), .fin = hex(0x302a26),
               .eye = hex(0xc83a10),
               .markings = {make(Marking::Blotches, hex(0xff7a1a, 0.9), 6, 0.08),
                            make(Marking::Eyespot, hex(0xff7a1a), 1, 0.07, 0.1)}});
  // 22 Hatchetfish: a deep silver keel and wing-like fins.
  t.push_back({.name = "Hatchetfish", .height = 0.72, .topShare = 0.24, .hump = 0.6, .peduncle = 0.05,
               .nose = 1.5, .tail = TailShape::Fork, .tailLength = 0.22, .tailSpread = 0.15,
               .dorsal = fin(0.3, 0.46, 0.13, 0.4, 0.5, FinShape::Triangle),
               .anal = fin(0.04, 0.3, 0.08, 0.4, 0.5, FinShape::Ribbon), .pectoral = 0.3,
               .back = hex(0x8898a8), .body = hex(0xd8e0e8), .belly = hex(0xf8fbff), .fin = hex(0xe0e8f0),
               .markings = {stripes(hex(0x3c4652, 0.8), 1, 0.2, 0.55, 0.02, 0.85)}, .finAlpha = 0.6});
  // 23 Moorish idol: black and white bands, yellow rear, a long trailing banner.
  t.push_back({.name = "Moorish idol", .height = 0.8, .hump = 0.5, .nose = 1.1, .tail = TailShape::Crescent,
               .tailLength = 0.22, .tailSpread = 0.2,
               .dorsal = fin(0.3, 0.66, 0.48, 1.4, 0.75, FinShape::Streamer),
               .anal = fin(0.2, 0.52, 0.26, 0.7, 0.55, FinShape::Triangle),
               .back = hex(0xf0e8d0), .body = hex(0xfaf8f0), .belly = hex(0xffffff), .fin = hex(0xfff4e0),
               .rear = hex(0xffd83a), .tailColour = hex(0x1a1a1a),
               .markings = {bands(hex(0x151515), 2, 0.16, 0.28, 0.72)}});
  // 24 Boxfish: a yellow box with black polka dots.
  t.push_back({.name = "Boxfish", .height = 0.6, .hump = 0.5, .peduncle = 0.06, .nose = 3.0, .waist = 0.35,
               .tail = TailShape::Round, .tailLength = 0.23, .tailSpread = 0.17,
               .dorsal = fin(0.12, 0.26, 0.1, 0.4, 0.5, FinShape::Rounded),
               .anal = fin(0.1, 0.24, 0.09, 0.4, 0.5, FinShape::Rounded), .pectoral = 0.13, .pelvic = 0,
               .back = hex(0xe0b000), .body = hex(0xffd21a), .belly = hex(0xfff2a2), .fin = hex(0xffd84a),
               .markings = {spots(hex(0x151515), 16, 0.026, 0.08, 0.92)}, .eyeSize = 0.07,
               .lips = true});

  // Rare fish: glowing, gold-trimmed, sparkling and with longer fins.
  // 25 Golden arowana.
  t.push_back({.name = "Golden arowana", .height = 0.3, .hump = 0.55, .nose = 1.5, .tail = TailShape::Fan,
               .tailLength = 0.34, .tailSpread = 0.2,
               .dorsal = fin(0.02, 0.3, 0.16, 0.7, 0.4, FinShape::Sail),
               .anal = fin(0.0, 0.34, 0.18, 0.7, 0.4, FinShape::Sail), .pectoral = 0.22, .pelvic = 0.12,
               .back = hex(0xc88a10), .body = hex(0xffc830), .belly = hex(0xfff2b4), .fin = hex(0xffb020),
               .finTip = hex(0xfff0a0),
               .markings = {make(Marking::Scales, hex(0x9a6200, 0.6), 0, 0.055)},
               .whiskers = true, .rare = true, .iridescent = true, .glowColour = hex(0xffd040, 0.7),
               .trim = hex(0xfff3a8)});
  // 26 Lionfish.
  t.push_back({.name = "Lionfish", .height = 0.46, .hump = 0.55, .nose = 2.0, .tail = TailShape::Round,
               .tailLength = 0.26, .tailSpread = 0.21,
               .dorsal = fin(0.14, 0.72, 0.46, 0.5, 0.62, FinShape::Spiky),
               .anal = fin(0.06, 0.3, 0.22, 0.6, 0.5, FinShape::Spiky), .pectoral = 0.5, .pelvic = 0.18,
               .back = hex(0xe8c8b8), .body = hex(0xf8ece4), .belly = hex(0xffffff), .fin = hex(0xf4a494),
               .finTip = hex(0xc42a1a),
               .markings = {bands(hex(0xc42a1a, 0.9), 7, 0.045, 0.04, 0.9)}, .finAlpha = 0.8,
               .rare = true, .glowColour = hex(0xff6a40, 0.6), .trim = kGold});
  // 27 Mandarin dragonet.
  t.push_back({.name = "Mandarin", .height = 0.44, .hump = 0.5, .nose = 2.4, .tail = TailShape::Round,
               .tailLength = 0.26, .tailSpread = 0.2,
               .dorsal = fin(0.14, 0.56, 0.24, 0.5, 0.4, FinShape::Rounded),
               .anal = fin(0.06, 0.4, 0.14, 0.5, 0.4, FinShape::Rounded), .pectoral = 0.18, .pelvic = 0.12,
               .back = hex(0x0a3a90), .body = hex(0x1a6ad8), .belly = hex(0x3aa8ee), .fin = hex(0xff7a1a),
               .finTip = hex(0x1a6ad8),
               .markings = {make(Marking::Swirls, hex(0xff8a1a), 11, 0.035)}, .rare = true,
               .glowColour = hex(0x40e0ff, 0.6), .trim = kGold});
  // 28 Royal gramma: violet head melting into a golden tail.
  t.push_back({.name = "Royal gramma", .height = 0.42, .hump = 0.55, .nose = 1.9, .tail = TailShape::Lyre,
               .tailLength = 0.4, .tailSpread = 0.26,
               .dorsal = fin(0.08, 0.72, 0.2, 0.6, 0.3, FinShape::Sail),
               .anal = fin(0.04, 0.36, 0.2, 0.7, 0.3, FinShape::Sail), .pectoral = 0.16,
               .back = hex(0x6a18a8), .body = hex(0xa42ad8), .belly = hex(0xd89aff), .fin = hex(0xffc21a),
               .rear = hex(0xffd21a), .finTip = hex(0xffeb8a),
               .markings = {stripes(hex(0x2a0a48, 0.8), 1, 0.15, 0.3, 0.82, 1.0)}, .rare = true,
               .iridescent = true, .glowColour = hex(0xc060ff, 0.6), .trim = kGold});
  // 29 Starlight angel: a pearly angelfish with very long streamers.
  t.push_back({.name = "Starlight angel", .height = 0.78, .hump = 0.6, .nose = 1.5, .tail = TailShape::Lyre,
               .tailLength = 0.5, .tailSpread = 0.34,
               .dorsal = fin(0.16, 0.62, 0.46, 1.3, 0.66, FinShape::Streamer),
               .anal = fin(0.14, 0.56, 0.44, 1.3, 0.62, FinShape::Streamer), .pectoral = 0.14,
               .pelvic = 0.32, .back = hex(0xa8c8ff), .body = hex(0xf0f4ff), .belly = hex(0xffffff),
               .fin = hex(0xd8e4ff), .finTip = hex(0xff9ad8),
               .markings = {bands(hex(0x9ab4ff, 0.6), 3, 0.06, 0.2, 0.82)}, .finAlpha = 0.7, .rare = true,
               .iridescent = true, .glowColour = hex(0xa0d8ff, 0.7), .trim = kGold});
  // 30 Rainbow betta.
  t.push_back({.name = "Rainbow betta", .height = 0.4, .hump = 0.55, .nose = 1.9, .tail = TailShape::Veil,
               .tailLength = 0.82, .tailSpread = 0.6,
               .dorsal = fin(0.18, 0.54, 0.42, 1.0, 0.3, FinShape::Sail),
               .anal = fin(0.02, 0.58, 0.5, 0.9, 0.3, FinShape::Sail), .pectoral = 0.16, .pelvic = 0.3,
               .back = hex(0x3a1aa0), .body = hex(0x5a2ad8), .belly = hex(0x9a7aff), .fin = hex(0x3a8aff),
               .finTip = hex(0xff4aa8), .finAlpha = 0.8, .rare = true, .iridescent = true,
               .glowColour = hex(0xff60d0, 0.6), .trim = kGold});
  // 31 Emperor angelfish: navy with curving yellow lines.
  t.push_back({.name = "Emperor angelfish", .height = 0.68, .hump = 0.5, .nose = 1.8, .tail = TailShape::Round,
               .tailLength = 0.24, .tailSpread = 0.2,
               .dorsal = fin(0.08, 0.7, 0.18, 0.5, 0.35, FinShape::Rounded),
               .anal = fin(0.06, 0.5, 0.16, 0.5, 0.35, FinShape::Rounded),
               .back = hex(0x10287a), .body = hex(0x1a3aa8), .belly = hex(0x3a5ac8), .fin = hex(0x1a3aa8),
               .tailColour = hex(0xffc020),
               .markings = {stripes(hex(0xffd83a), 6, 0.11, 0.82, 0.0, 0.76),
                            bands(hex(0x0a1438), 1, 0.07, 0.86, 0.86)},
               .rare = true, .glowColour = hex(0xffe060, 0.6), .trim = kGold});
  // 32 Ghost koi: pearl and gold, veil fins.
  t.push_back({.name = "Ghost koi", .height = 0.4, .hump = 0.55, .nose = 1.8, .tail = TailShape::Veil,
               .tailLength = 0.56, .tailSpread = 0.34,
               .dorsal = fin(0.24, 0.64, 0.2, 0.8, 0.35, FinShape::Sail),
               .anal = fin(0.08, 0.28, 0.14, 0.7, 0.4, FinShape::Sail), .pectoral = 0.28, .pelvic = 0.14,
               .back = hex(0xe8e4f4), .body = hex(0xfbfaff), .belly = hex(0xffffff), .fin = hex(0xf0f0ff),
               .finTip = hex(0xffd880),
               .markings = {make(Marking::Blotches, hex(0xffbe3a), 4, 0.15)}, .finAlpha = 0.7,
               .whiskers = true, .rare = true, .iridescent = true, .glowColour = hex(0xc0e8ff, 0.75),
               .trim = kGold});
  // 33 Ribbon eel.
  t.push_back({.name = "Ribbon eel", .height = 0.12, .hump = 0.6, .peduncle = 0.025, .nose = 1.2,
               .waist = 0.4, .wave = 0.06, .tail = TailShape::Pointed, .tailLength = 0.12,
               .tailSpread = 0.05, .dorsal = fin(0.0, 0.82, 0.07, 0.2, 0.5, FinShape::Ribbon),
               .anal = fin(0.0, 0.55, 0.05, 0.2, 0.5, FinShape::Ribbon), .pectoral = 0.04, .pelvic = 0,
               .back = hex(0x0a1a80), .body = hex(0x1a44ff), .belly = hex(0xffe020), .fin = hex(0xffe020),
               .eye = hex(0xffd000),
               .markings = {stripes(hex(0xffe020), 1, 0.18, -0.75, 0.7, 1.0)}, .eyeSize = 0.03,
               .rare = true, .glowColour = hex(0x40a0ff, 0.7), .trim = kGold});
  // 34 Regal puffer: violet with golden spots and spines.
  t.push_back({.name = "Regal puffer", .height = 0.8, .hump = 0.5, .peduncle = 0.08, .nose = 2.6,
               .waist = 0.6, .tail = TailShape::Fan, .tailLength = 0.3, .tailSpread = 0.22,
               .dorsal = fin(0.14, 0.32, 0.16, 0.6, 0.5, FinShape::Sail),
               .anal = fin(0.12, 0.28, 0.14, 0.6, 0.5, FinShape::Sail), .pectoral = 0.18, .pelvic = 0,
               .back = hex(0x5a2aa0), .body = hex(0x8a4ad8), .belly = hex(0xf0d8ff), .fin = hex(0xb07aff),
               .finTip = hex(0xffd84a),
               .markings = {spots(hex(0xffd84a), 16, 0.032, 0.15, 0.85)}, .eyeSize = 0.075,
               .spikes = true, .rare = true, .glowColour = hex(0xffd84a, 0.6), .trim = kGold});
  // 35 Firefin: flame red with yellow-tipped veil fins.
  t.push_back({.name = "Firefin", .height = 0.5, .hump = 0.55, .nose = 2.0, .tail = TailShape::Veil,
               .tailLength = 0.66, .tailSpread = 0.44,
               .dorsal = fin(0.2, 0.66, 0.34, 0.9, 0.35, FinShape::Sail),
               .anal = fin(0.06, 0.36, 0.26, 0.9, 0.35, FinShape::Sail), .pectoral = 0.2, .pelvic = 0.2,
               .back = hex(0xc01a0a), .body = hex(0xff4a1a), .belly = hex(0xffc04a), .fin = hex(0xff6a1a),
               .rear = hex(0xffa020), .finTip = hex(0xffe84a),
               .markings = {make(Marking::Chevrons, hex(0xffe84a, 0.5), 4, 0.03)}, .rare = true,
               .glowColour = hex(0xff8a20, 0.75), .trim = kGold});
  // 36 Galaxy fish: midnight blue with stars.
  t.push_back({.name = "Galaxy fish", .height = 0.5, .hump = 0.55, .nose = 2.0, .tail = TailShape::Lyre,
               .tailLength = 0.46, .tailSpread = 0.3,
               .dorsal = fin(0.14, 0.62, 0.26, 0.8, 0.4, FinShape::Sail),
               .anal = fin(0.06, 0.36, 0.22, 0.8, 0.4, FinShape::Sail), .pectoral = 0.18, .pelvic = 0.16,
               .back = hex(0x0a0a30), .body = hex(0x1c1c62), .belly = hex(0x3a3a9a), .fin = hex(0x2a2a8a),
               .rear = hex(0x6a2aa8), .finTip = hex(0x9a6aff), .eye = hex(0x6ad0ff),
               .markings = {make(Marking::Stars, hex(0xffffff), 34, 0.012)}, .rare = true,
               .iridescent = true, .glowColour = hex(0x8a6aff, 0.75), .trim = hex(0xb8e0ff)});
  // Returning the local vector moves it or builds it in place, so the types are not copied again.
  // References to entries may only be taken after this point, because push_back can move the
  // earlier entries while the table grows.
  return t;
}

}  // namespace

// Gives a read-only view of the table, not a copy. Entries keep their address for as long as the
// table exists, so a FishShape, which stores a reference to its type, can be built straight from
// one of them.
std::span<const FishType> fishTypes() {
  // The table is built on the first call and then kept; C++ guarantees that this happens once even
  // if several threads call at the same time. Being const, it cannot grow later, which is what
  // keeps the view and references to its entries valid.
  static const std::vector<FishType> table = buildTable();
  return table;
}

// A young fish of no particular kind. It is not part of the table, so loops over fishTypes() do
// not meet it and it has no index there. The result refers to one shared object, so a caller who
// wants a variation must copy it and change the copy.
const FishType& genericFry() {
  // The large eye of 0.1 also moves itself back: 0.1 * 2.3 = 0.23 puts it at u = 0.77, whereas
  // small eyes sit at 0.89. The dorsal fin is low, at 0.1, and the pelvic fin is switched off with
  // 0 because leaving the field out would give it the default size. No markings are named here, so
  // that list also keeps its default.
  static const FishType fry{.name = "Fry", .height = 0.55, .hump = 0.6, .nose = 2.4, .tail = TailShape::Round,
                            .tailLength = 0.3, .tailSpread = 0.2,
                            .dorsal = fin(0.3, 0.6, 0.1, 0.5, 0.5, FinShape::Rounded),
                            .anal = fin(0.15, 0.35, 0.07, 0.5, 0.5, FinShape::Rounded), .pectoral = 0.14,
                            .pelvic = 0, .back = hex(0xf08a4a), .body = hex(0xffb070), .belly = hex(0xfff0d0),
                            .fin = hex(0xffc890), .eyeSize = 0.1, .finAlpha = 0.7};
  return fry;
}

// The plain counterpart of genericFry, a fish in grey-blue tones with a forked tail. It too stays
// outside the table and is one shared object, created on the first call and left unchanged after
// that.
const FishType& genericFish() {
  // With a tail length of 0.32 the fork's tips lie 0.32 behind the base and its notch at 0.52 of
  // that, about 0.166. The dorsal fin runs from 0.3 to 0.68 and is highest above u = 0.471, where
  // its top leans back by 0.09. Eye size and side fins are not named, so they follow the defaults
  // of FishType and change with them.
  static const FishType fish{.name = "Fish", .height = 0.5, .hump = 0.55, .nose = 2.0, .tail = TailShape::Fork,
                             .tailLength = 0.32, .tailSpread = 0.24,
                             .dorsal = fin(0.3, 0.68, 0.18, 0.5, 0.45, FinShape::Sail),
                             .anal = fin(0.1, 0.32, 0.12, 0.6, 0.4, FinShape::Sail), .back = hex(0x5a7890),
                             .body = hex(0x8aa8c0), .belly = hex(0xe0eaf0), .fin = hex(0xa0b8c8)};
  return fish;
}

}  // namespace art
