// The sound bank's clips and the shooter's clips, each a short synthesized recipe.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/jobs.h"
#include "art/synth.h"

namespace art {

namespace {

// Synthesizes the game's short sounds from notes and noise, with no recordings. A recipe makes a
// silent buffer of fixed length, mixes its parts in at given times in seconds, and returns it; the
// voices here are shared between recipes. clips() pairs the recipes with their names, and
// addSoundJobs turns the pairs into jobs. Synthesis waits until a job runs, when the finished mix
// is normalized and handed to the sink.
const Voice kBell{.wave = Wave::Sine, .attack = 0.002, .decay = 0.25, .release = 0.03, .fmRatio = 3.5,
                  .fmIndex = 4, .fmDecay = 0.12};
// A whole-number ratio keeps the added partials in tune with the note, where the 3.5 of kBell puts
// them between the harmonics and sounds metallic.
const Voice kPluck{.wave = Wave::Triangle, .attack = 0.002, .decay = 0.12, .release = 0.02, .fmRatio = 2,
                   .fmIndex = 1.5, .fmDecay = 0.05};
const Voice kBlip{.wave = Wave::Sine, .attack = 0.002, .decay = 0.05, .release = 0.01};
const Voice kSoft{.wave = Wave::Sine, .attack = 0.01, .decay = 0.0, .release = 0.05};
const Voice kBuzz{.wave = Wave::Square, .attack = 0.004, .decay = 0.15, .release = 0.03};
const Voice kBrass{.wave = Wave::Saw, .attack = 0.03, .decay = 0.0, .release = 0.08, .vibrato = 0.15,
                   .vibratoHz = 5.5, .detune = 8};

using Recipe = std::function<Samples()>;

// A note held at one pitch (a MIDI note number).
void tone(Samples& s, double at, double seconds, int note, double amp, const Voice& v) {
  // Giving the same pitch as start and end turns the glide of addNote into a steady note.
  addNote(s, at, seconds, noteHz(note), noteHz(note), amp, v);
}

// A clip of one note gliding from one pitch to another over the whole clip.
Recipe sweep(double seconds, double fromHz, double toHz, double amp, Voice v) {
  // Captures by value because the recipe runs after sweep has returned, when references to its
  // parameters would dangle.
  return [=] {
    Samples s = silence(seconds);
    addNote(s, 0, seconds, fromHz, toHz, amp, v);
    return s;
  };
}

Samples sell() {
  Samples s = silence(0.5);
  tone(s, 0.0, 0.25, 88, 0.5, kBell);
  tone(s, 0.07, 0.43, 95, 0.55, kBell);
  addNoise(s, 0.0, 0.06, 0.12, 6000, 0.001, 0.02, 1);
  return s;
}

// Two buzzes that each sag by a whole tone, the second starting five semitones lower, so the line
// falls throughout.
Samples unableToSell() {
  Samples s = silence(0.36);
  addNote(s, 0.0, 0.16, noteHz(52), noteHz(50), 0.5, kBuzz);
  addNote(s, 0.17, 0.19, noteHz(47), noteHz(45), 0.5, kBuzz);
  return s;
}

Samples buy() {
  Samples s = silence(0.55);
  const int notes[] = {72, 76, 79, 84};
  // A later note is shortened by its delay, so all four ring until 0.5: the last starts at 0.21
  // and lasts 0.29.
  for (int i = 0; i < 4; ++i) tone(s, i * 0.07, 0.5 - i * 0.07, notes[i], 0.35, kPluck);
  // Enters together with the last plucked note, an octave above it (96 against 84).
  tone(s, 0.21, 0.34, 96, 0.15, kBell);
  return s;
}



// Rises over the whole clip, where popClose falls through nearly the same range, so the pair is
// heard as opposites.
Samples popOpen() {
  Samples s = silence(0.26);
  addNote(s, 0, 0.26, 300, 1050, 0.45, {.wave = Wave::Sine, .attack = 0.01, .decay = 0.12, .release = 0.04});
  addNoise(s, 0, 0.2, 0.08, 2500, 0.05, 0.08, 2);
  return s;
}

Samples popClose() {
  Samples s = silence(0.22);
  addNote(s, 0, 0.22, 950, 300, 0.45, {.wave = Wave::Sine, .attack = 0.005, .decay = 0.1, .release = 0.04});
  addNoise(s, 0, 0.16, 0.06, 2000, 0.01, 0.06, 3);
  return s;
}

Samples fishSound() {
  Samples s = silence(0.5);
  // Three chirps, each higher than the last: 280 to 620, 340 to 700, 400 to 780. They start 0.13
  // apart and last 0.14, so they just overlap.
  for (int i = 0; i < 3; ++i)
    addNote(s, i * 0.13, 0.14, 280 + i * 60, 620 + i * 80, 0.4,
            {.wave = Wave::Sine, .attack = 0.005, .decay = 0.06, .release = 0.03, .vibrato = 0.6, .vibratoHz = 30});
  return s;
}

Samples shopButton() {
  Samples s = silence(0.32);
  tone(s, 0, 0.2, 79, 0.4, kBell);
  tone(s, 0.08, 0.24, 86, 0.4, kBell);
  return s;
}

Samples deleteSound() {
  Samples s = silence(0.4);
  addNoise(s, 0, 0.4, 0.2, 1800, 0.05, 0.15, 4);
  addNote(s, 0, 0.38, 700, 160, 0.35, {.wave = Wave::Triangle, .attack = 0.01, .decay = 0.2, .release = 0.05});
  return s;
}

// The noise gives the hard edge of the click and the brief note its pitch; both die away within
// hundredths of a second.
Samples commonClick() {
  Samples s = silence(0.05);
  addNoise(s, 0, 0.03, 0.35, 5000, 0.0005, 0.006, 5);
  addNote(s, 0, 0.05, 2000, 1800, 0.3, {.wave = Wave::Sine, .attack = 0.001, .decay = 0.015, .release = 0.01});
  return s;
}


Samples spinner() {
  // A ratchet speeding up: clicks of the pegs passing the pointer.
  Samples s = silence(1.0);
  double t = 0, gap = 0.09;
  int i = 0;
  // Stopping at 0.97 leaves room for the 0.03 of the longest part, so the last click is not cut
  // off.
  while (t < 0.97) {
    addNoise(s, t, 0.025, 0.3, 4000, 0.0005, 0.005, 10 + static_cast<uint64_t>(i));
    // Even clicks start at 1500 and odd ones at 1800, which gives a tick-tock.
    addNote(s, t, 0.03, 1500 + (i % 2) * 300, 1400, 0.25, kBlip);
    t += gap;
    // The gap shrinks by 7% a click, from 0.09 down to the floor of 0.045, reached at the tenth
    // step. Without the floor the clicks would crowd into a buzz.
    gap = std::max(0.045, gap * 0.93);
    ++i;
  }
  return s;
}

Samples spinnerStop() {
  Samples s = silence(0.8);
  const int chord[] = {84, 88, 91};
  // A major chord spread upwards in steps of 0.06, with all three notes ending together at 0.74.
  for (int i = 0; i < 3; ++i)
    tone(s, i * 0.06, 0.74 - i * 0.06, chord[i], 0.3,
            {.wave = Wave::Sine, .attack = 0.002, .decay = 0.35, .release = 0.1, .fmRatio = 3.5, .fmIndex = 3,
             .fmDecay = 0.15});
  return s;
}


Samples screenMove() {
  Samples s = silence(0.36);
  addNoise(s, 0, 0.36, 0.35, 900, 0.12, 0.12, 6);
  return s;
}

Samples alert() {
  Samples s = silence(0.52);
  // Plays the high-low pair twice, 0.26 apart; the last note ends at 0.5, inside the clip.
  for (int i = 0; i < 2; ++i) {
    tone(s, i * 0.26, 0.12, 81, 0.3, kBuzz);
    tone(s, i * 0.26 + 0.12, 0.12, 76, 0.3, kBuzz);
  }
  return s;
}

Samples dropObject() {
  Samples s = silence(0.42);
  addNote(s, 0, 0.25, 620, 150, 0.55, {.wave = Wave::Sine, .attack = 0.002, .decay = 0.1, .release = 0.03});
  // Four blips back to back from 0.12, each 150 Hz above the one before, rise like bubbles while
  // the main note is still falling.
  for (int i = 0; i < 4; ++i)
    addNote(s, 0.12 + i * 0.06, 0.06, 700 + i * 150, 1200 + i * 150, 0.15, kBlip);
  return s;
}

// A decoration settling on the sand: a low thud and a puff of sand.
Samples decorationLands() {
  Samples s = silence(0.45);
  addNote(s, 0, 0.3, 180, 70, 0.65, {.wave = Wave::Sine, .attack = 0.002, .decay = 0.12, .release = 0.05});
  addNoise(s, 0.01, 0.3, 0.18, 1800, 0.005, 0.12, 21);
  return s;
}

// A plant settling in: a soft swish of leaves and a water bubble.
Samples plantLands() {
  Samples s = silence(0.5);
  addNoise(s, 0, 0.35, 0.16, 5200, 0.04, 0.2, 23);
  // Comes in at 0.18 while the leaves still rustle, so the two sounds blend.
  addNote(s, 0.18, 0.16, 500, 1100, 0.25, {.wave = Wave::Sine, .attack = 0.004, .decay = 0.05, .release = 0.04});
  return s;
}

Samples revive() {
  Samples s = silence(1.0);
  const int notes[] = {72, 76, 79, 83, 86, 91};
  for (int i = 0; i < 6; ++i)
    tone(s, i * 0.09, 1.0 - i * 0.09, notes[i], 0.25, kBell);
  addNoise(s, 0.1, 0.8, 0.05, 8000, 0.3, 0.3, 7);
  // The echo comes last because it works on what is already in the buffer; a note added afterwards
  // would have none.
  echo(s, 0.11, 0.3);
  return s;
}

Samples win() {
  Samples s = silence(1.4);
  const int tune[] = {72, 76, 79, 84};
  // Only the first three notes are played singly, overlapping by 0.02; the fourth, 84, arrives as
  // the top of the held chord at 0.45.
  for (int i = 0; i < 3; ++i) tone(s, i * 0.14, 0.16, tune[i], 0.3, kBrass);
  for (int n : {72, 76, 79, 84}) tone(s, 0.45, 0.9, n, 0.2, kBrass);
  tone(s, 0.45, 0.9, 96, 0.15, kBell);
  return s;
}

Samples applause() {
  Samples s = silence(1.8);
  // The fixed seed gives the same scatter of claps on every run.
  Rng rng(8);
  for (int i = 0; i < 120; ++i) {
    const double t = rng.range(0, 1.7);
    // Loudness rises over the first 0.2 seconds, holds until 1.2, then falls: a clap at 0.1 or at
    // 1.5 gets half strength. Claps start before 1.7, so the fade never goes negative.
    const double fade = t < 0.2 ? t / 0.2 : (t > 1.2 ? (1.8 - t) / 0.6 : 1.0);
    addNoise(s, t, 0.03, 0.25 * fade, rng.range(1500, 4000), 0.001, 0.008, 100 + static_cast<uint64_t>(i));
  }
  return s;
}

Samples outOfMoves() {
  Samples s = silence(1.2);
  const int notes[] = {67, 66, 65};
  // Three notes step down by semitones, then the long note below slides from 64 to 63, carrying
  // the fall on to the end of the clip.
  for (int i = 0; i < 3; ++i) tone(s, i * 0.25, 0.24, notes[i], 0.3, kBrass);
  addNote(s, 0.75, 0.45, noteHz(64), noteHz(63), 0.3, {.wave = Wave::Saw, .attack = 0.03, .decay = 0, .release = 0.15,
                                                        .vibrato = 0.4, .vibratoHz = 6, .detune = 8});
  return s;
}


// The kind indexes base directly, so it must be 0, 1 or 2. The pitch climbs two octaves, for kind
// 0 from 300 to 1200 Hz, and a bell at the top pitch overlaps the last 0.08 of the climb.
Samples powerup(int kind) {
  Samples s = silence(0.6);
  const double base[] = {300, 420, 520};
  addNote(s, 0, 0.5, base[kind], base[kind] * 4, 0.35,
          {.wave = kind == 1 ? Wave::Square : Wave::Triangle, .attack = 0.01, .decay = 0.0, .release = 0.1,
           .vibrato = 0.3, .vibratoHz = 12});
  if (kind == 2) addNoise(s, 0, 0.5, 0.1, 7000, 0.2, 0.2, 9);
  addNote(s, 0.42, 0.18, base[kind] * 4, base[kind] * 4, 0.2, kBell);
  return s;
}

Samples popSound() {
  Samples s = silence(0.12);
  addNote(s, 0, 0.1, 900, 1900, 0.5, {.wave = Wave::Sine, .attack = 0.001, .decay = 0.03, .release = 0.02});
  addNoise(s, 0, 0.04, 0.2, 6000, 0.0005, 0.01, 11);
  return s;
}


// The name is a bare pointer, which is enough for the string literals in clips() because they live
// as long as the program.
struct Clip {
  const char* name;
  Recipe make;
};

std::vector<Clip> clips() {
  // The short clicks and blips: one gliding note each.
  const Voice sine{.wave = Wave::Sine, .attack = 0.002, .decay = 0.05, .release = 0.02};
  // The names become part of the output paths, so renaming one here renames the sound. Plain
  // functions convert to Recipe by themselves; powerup takes an argument and so is wrapped in
  // lambdas.
  return {{"sell", sell},
          {"unAbleToSell", unableToSell},
          {"buy", buy},
          {"itemClick", sweep(0.08, 1400, 1100, 0.5, kBlip)},
          {"Btn", sweep(0.13, 420, 950, 0.55, {.wave = Wave::Sine, .attack = 0.003, .decay = 0.06, .release = 0.02})},
          {"popOpen", popOpen},
          {"popClose", popClose},
          {"fishSound", fishSound},
          {"shopBtn", shopButton},
          {"deleteSnd", deleteSound},
          {"CommonClick", commonClick},
          {"BtnTab", sweep(0.1, 660, 640, 0.45, {.wave = Wave::Triangle, .attack = 0.002, .decay = 0.04, .release = 0.02})},
          {"Spinner", spinner},
          {"SpinnerStop", spinnerStop},
          {"taping", sweep(0.15, 1500, 500, 0.5, sine)},
          {"screenMove", screenMove},
          {"alert", alert},
          {"dropObj", dropObject},
          {"revive", revive},
          {"Decoration", decorationLands},
          {"plant", plantLands},
          {"win", win},
          {"applause", applause},
          {"outOfMoves", outOfMoves},
          {"click", sweep(0.05, 1800, 1500, 0.45, {.wave = Wave::Sine, .attack = 0.001, .decay = 0.012, .release = 0.01})},
          {"powerup0", [] { return powerup(0); }},
          {"powerup1", [] { return powerup(1); }},
          {"powerup2", [] { return powerup(2); }},
          {"pop", popSound},
          {"bounce", sweep(0.22, 220, 330, 0.5,
                           {.wave = Wave::Sine, .attack = 0.002, .decay = 0.1, .release = 0.03, .vibrato = 1.5,
                            .vibratoHz = 18})}};
}

}  // namespace

void addSoundJobs(JobList& jobs) {
  for (const Clip& c : clips()) {
    const std::string path = std::string("Sounds/") + c.name;
    // The job holds its own copies of path and recipe, because the clip table is gone once this
    // loop ends and the job may run later.
    jobs.push_back({path,
                    [path, make = c.make](AssetSink& sink) {
                      Samples s = make();
                      // Runs after all parts are mixed, so the level is set for the sum and not
                      // for single notes.
                      normalize(s, 0.7);
                      sink.sound(path, s, false);
                    },
                    0.2});
  }
}

}  // namespace art
