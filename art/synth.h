// A tiny synthesizer for the game's clips and music: notes with envelopes, pitch glides,
// FM and additive timbres, filtered noise, echo, all mixed into mono float buffers.
#pragma once
#include <cstdint>
#include <vector>

namespace art {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Organ };

struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.005;  // seconds to full level
  double decay = 0.2;     // exponential decay time constant, seconds; 0 holds the level
  double release = 0.02;  // fade at the end of the note, seconds
  double fmRatio = 0;     // modulator frequency / carrier frequency; 0 = no FM
  double fmIndex = 0;     // modulation depth at the note's start
  double fmDecay = 0.3;   // how fast the FM brightness fades, seconds
  double vibrato = 0;     // depth in semitones
  double vibratoHz = 5;
  double detune = 0;      // a second copy this many cents sharp, for chorus
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);
Samples silence(double seconds);

// Adds a note from `start` lasting `duration` seconds, gliding from hz to hzEnd. With wrap,
// samples past the end continue at the start (seamless music loops).
void addNote(Samples& out, double start, double duration, double hz, double hzEnd, double amp,
             const Voice& voice, bool wrap = false);
// Adds noise through a one-pole low-pass at cutoffHz, shaped by attack and decay.
void addNoise(Samples& out, double start, double duration, double amp, double cutoffHz,
              double attack, double decay, uint64_t seed, bool wrap = false);
// Feedback echo; with wrap the echo of the end spills into the start.
void echo(Samples& out, double delaySeconds, double feedback, bool wrap = false);
// One-pole low-pass at cutoffHz; with wrap the filter state carries round the loop.
void lowpass(Samples& out, double cutoffHz, bool wrap = false);
// Scales so the loudest sample reaches `peak`.
void normalize(Samples& out, double peak);

}  // namespace art
