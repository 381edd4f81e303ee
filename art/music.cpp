// A calm music loop per tank: 24 seconds of pads, a soft arpeggio, a bass line and a few
// bell sparkles, in each tank's own key and colour. Every note that runs past the end is
// wrapped to the start, so the loop joins without a seam.
#include <array>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/jobs.h"
#include "art/synth.h"

namespace art {

namespace {

constexpr double kBpm = 80;
constexpr double kBeat = 60.0 / kBpm;   // 0.75 s
constexpr double kBar = 4 * kBeat;      // 3 s
constexpr int kBars = 8;                // 24 s
constexpr double kLoop = kBars * kBar;
constexpr int kTracks = 6;

using Chord = std::array<int, 3>;

struct Song {
  int root;                  // MIDI note of the key
  std::array<Chord, 4> chords;  // semitones above the root, two bars each
  Voice pad;
  Voice arp;
  int arpStep;               // eighth notes per arpeggio note (1 busy, 2 calm)
  Voice bell;
};

Song song(int n) {
  const Voice warmPad{.wave = Wave::Triangle, .attack = 1.4, .decay = 0, .release = 1.6, .vibrato = 0.05,
                      .vibratoHz = 0.3, .detune = 7};
  const Voice organPad{.wave = Wave::Organ, .attack = 1.8, .decay = 0, .release = 2.0, .detune = 6};
  const Voice pluck{.wave = Wave::Sine, .attack = 0.004, .decay = 0.45, .release = 0.05, .fmRatio = 2,
                    .fmIndex = 2, .fmDecay = 0.08};
  const Voice marimba{.wave = Wave::Sine, .attack = 0.002, .decay = 0.3, .release = 0.05, .fmRatio = 4,
                      .fmIndex = 3, .fmDecay = 0.03};
  const Voice kalimba{.wave = Wave::Sine, .attack = 0.002, .decay = 0.6, .release = 0.05, .fmRatio = 5.4,
                      .fmIndex = 1.5, .fmDecay = 0.05};
  const Voice glass{.wave = Wave::Sine, .attack = 0.003, .decay = 0.9, .release = 0.1, .fmRatio = 3.5,
                    .fmIndex = 2.5, .fmDecay = 0.2};
  switch (n) {
    case 1: return {62, {{{0, 4, 7}, {5, 9, 12}, {9, 12, 16}, {7, 11, 14}}}, warmPad, marimba, 1, glass};
    case 2: return {57, {{{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}}}, organPad, pluck, 2, glass};
    case 3: return {55, {{{0, 4, 7}, {10, 14, 17}, {5, 9, 12}, {0, 4, 7}}}, warmPad, kalimba, 1, glass};
    case 4: return {53, {{{0, 4, 7}, {4, 7, 11}, {5, 9, 12}, {5, 8, 12}}}, warmPad, pluck, 2, glass};
    case 5: return {52, {{{0, 3, 7}, {5, 8, 12}, {8, 12, 15}, {7, 10, 14}}}, organPad, glass, 2, glass};
    default: return {60, {{{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}}, warmPad, pluck, 1, glass};
  }
}

Samples track(int n) {
  const Song s = song(n);
  Samples out = silence(kLoop);
  Rng rng(static_cast<uint64_t>(900 + n));
  for (int c = 0; c < 4; ++c) {
    const double start = c * 2 * kBar;
    const Chord& ch = s.chords[static_cast<size_t>(c)];
    // Pad: the chord held over two bars, overlapping the next one a little.
    for (int k = 0; k < 3; ++k)
      addNote(out, start - 0.4, 2 * kBar + 1.6, noteHz(s.root + ch[static_cast<size_t>(k)]),
              noteHz(s.root + ch[static_cast<size_t>(k)]), 0.07, s.pad, true);
    // Bass on the root, twice a bar.
    for (int b = 0; b < 4; ++b)
      addNote(out, start + b * kBar / 2, kBar / 2 + 0.3, noteHz(s.root - 12 + ch[0]), noteHz(s.root - 12 + ch[0]),
              0.11, {.wave = Wave::Sine, .attack = 0.05, .decay = 0.9, .release = 0.2}, true);
    // Arpeggio over the chord, an octave up.
    const int pattern[] = {0, 1, 2, 1, 3, 2, 1, 2};
    const double step = kBeat / 2 * s.arpStep;
    int i = 0;
    for (double t = 0; t < 2 * kBar - 1e-6; t += step, ++i) {
      const int idx = pattern[i % 8];
      const int note = s.root + 12 + (idx == 3 ? ch[0] + 12 : ch[static_cast<size_t>(idx)]);
      const double accent = (i % 4 == 0) ? 1.0 : 0.75;
      addNote(out, start + t, 1.2, noteHz(note), noteHz(note), 0.075 * accent, s.arp, true);
    }
    // A couple of bells high above.
    for (int b = 0; b < 2; ++b) {
      const int note = s.root + 24 + ch[static_cast<size_t>(rng.below(3))];
      addNote(out, start + rng.range(0.2, 2 * kBar - 0.5), 2.0, noteHz(note), noteHz(note), 0.04, s.bell, true);
    }
  }
  echo(out, kBeat * 0.75, 0.32, true);
  // Two gentle low-pass passes keep the loop soft.
  lowpass(out, 6000, true);
  lowpass(out, 6000, true);
  normalize(out, 0.6);
  return out;
}

}  // namespace

void addMusicJobs(JobList& jobs) {
  for (int n = 0; n < kTracks; ++n)
    jobs.push_back({"Music/" + std::to_string(n),
                    [n](AssetSink& sink) { sink.sound("Music/" + std::to_string(n), track(n), true); }, 12});
}

}  // namespace art
