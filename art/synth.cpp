// Oscillators, envelopes, noise and echo for the synthesized clips and music.
#include "art/synth.h"

#include <algorithm>
#include <cmath>

#include "art/canvas.h"
#include "art/wav_writer.h"

namespace art {

namespace {

// Takes the phase in cycles and expects it within 0 to 1; the triangle formula does not repeat
// outside that range.
double oscillatorExact(Wave wave, double p) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    // Phase 0 gives -1, 0.25 gives 0, 0.5 gives 1, and phase 1 is back at -1.
    case Wave::Triangle: return 1 - 4 * std::fabs(p - 0.5);
    case Wave::Square: {
      // A few odd harmonics: square-ish but soft.
      double s = 0;
      for (int k = 1; k <= 7; k += 2) s += std::sin(2 * kPi * p * k) / k;
      return s * 0.9;
    }
    case Wave::Saw: {
      double s = 0;
      for (int k = 1; k <= 6; ++k) s += std::sin(2 * kPi * p * k) / k;
      return s * 0.6;
    }
    case Wave::Organ:
      return 0.6 * std::sin(2 * kPi * p) + 0.3 * std::sin(4 * kPi * p) + 0.15 * std::sin(6 * kPi * p);
  }
  return 0;
}

// One cycle of each wave, looked up with linear interpolation: far cheaper than summing
// harmonics on every sample.
constexpr int kTableSize = 4096;
constexpr int kWaveCount = 5;
static_assert(static_cast<int>(Wave::Organ) + 1 == kWaveCount, "one table per wave");

// Built on the first call and kept for the rest of the run. The waves lie end to end in enum
// order, so wave w starts at w * (kTableSize + 1).
const std::vector<float>& waveTables() {
  static const std::vector<float> tables = [] {
    // The extra entry per wave holds phase 1, so interpolation from the last step can read t[i +
    // 1] without wrapping.
    std::vector<float> t(static_cast<size_t>(kWaveCount) * (kTableSize + 1));
    for (int w = 0; w < kWaveCount; ++w)
      for (int i = 0; i <= kTableSize; ++i)
        t[static_cast<size_t>(w) * (kTableSize + 1) + i] =
            static_cast<float>(oscillatorExact(static_cast<Wave>(w), static_cast<double>(i) / kTableSize));
    return t;
  }();
  return tables;
}

double oscillator(Wave wave, double phase) {
  const double p = (phase - std::floor(phase)) * kTableSize;
  // For a tiny negative phase the subtraction can round to exactly 1; the limit then keeps i + 1
  // inside the table.
  const int i = std::min(kTableSize - 1, static_cast<int>(p));
  const float* t = waveTables().data() + static_cast<size_t>(wave) * (kTableSize + 1);
  const double f = p - i;
  return t[i] + (t[i + 1] - t[i]) * f;
}

size_t index(const Samples& out, long i, bool wrap, bool& ok) {
  const long n = static_cast<long>(out.size());
  ok = true;
  if (i >= 0 && i < n) return static_cast<size_t>(i);
  if (!wrap || n == 0) {
    ok = false;
    return 0;
  }
  // The % operator keeps the sign of i, hence the second step: with n = 10, -3 gives 7 and 12
  // gives 2.
  return static_cast<size_t>(((i % n) + n) % n);
}

}  // namespace

// Twelve steps double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

// Mixes into what the buffer already holds. Phases are accumulated sample by sample, so glide and
// vibrato bend the pitch without jumps in the waveform. Both hz and hzEnd must be above zero for
// the glide ratio.
void addNote(Samples& out, double start, double duration, double hz, double hzEnd, double amp,
             const Voice& v, bool wrap) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(duration * kSampleRate);
  if (count <= 0) return;
  const double dt = 1.0 / kSampleRate;
  // Per-sample multipliers instead of pow and exp on every sample: the music renders
  // thousands of notes.
  const double glide = std::pow(hzEnd / hz, 1.0 / count);
  // Multiplied in once per sample, this leaves about 37% of the level after v.decay seconds.
  const double decayStep = v.decay > 0 ? std::exp(-dt / v.decay) : 1.0;
  const double fmStep = v.fmRatio > 0 ? std::exp(-dt / v.fmDecay) : 1.0;
  const double detune = std::pow(2.0, v.detune / 1200.0);
  // Turns semitones into a relative frequency change, to first order: 1 semitone gives 0.058.
  const double vibDepth = v.vibrato / 12.0 * std::log(2.0);
  const long attackSamples = std::lround(v.attack * kSampleRate);
  const long releaseSamples = std::lround(v.release * kSampleRate);
  double f0 = hz, decayEnv = 1, fmEnv = v.fmIndex;
  double phase = 0, phase2 = 0, modPhase = 0;
  for (long k = 0; k < count; ++k) {
    double f = f0;
    if (vibDepth > 0) f *= 1 + vibDepth * oscillator(Wave::Sine, v.vibratoHz * k * dt);
    double env = attackSamples > 0 && k < attackSamples ? static_cast<double>(k) / attackSamples : 1.0;
    // Decay starts only when the attack is over, so a slow attack still reaches full level.
    if (k >= attackSamples) decayEnv *= decayStep;
    env *= decayEnv;
    const long left = count - k;
    // The fade lies inside the note's duration and multiplies with the attack if the two overlap.
    if (releaseSamples > 0 && left < releaseSamples) env *= static_cast<double>(left) / releaseSamples;
    double pm = 0;
    if (v.fmRatio > 0) {
      modPhase += f * v.fmRatio * dt;
      modPhase -= std::floor(modPhase);
      // The modulation index is in radians while oscillator counts cycles, hence the division by 2
      // pi.
      pm = fmEnv * oscillator(Wave::Sine, modPhase) / (2 * kPi);
      fmEnv *= fmStep;
    }
    phase += f * dt;
    phase -= std::floor(phase);
    double s = oscillator(v.wave, phase + pm);
    if (v.detune != 0) {
      phase2 += f * detune * dt;
      phase2 -= std::floor(phase2);
      // Averaging the two copies keeps the level within that of a single one.
      s = 0.5 * (s + oscillator(v.wave, phase2 + pm));
    }
    f0 *= glide;
    bool ok;
    const size_t i = index(out, first + k, wrap, ok);
    // Samples outside the buffer are dropped, but the envelope and phases still advance, so a note
    // that starts before 0 enters midway.
    if (ok) out[i] += static_cast<float>(amp * env * s);
  }
}

void addNoise(Samples& out, double start, double duration, double amp, double cutoffHz,
              double attack, double decay, uint64_t seed, bool wrap) {
  Rng rng(seed);
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(duration * kSampleRate);
  // The share of the gap to the input that the filter closes per sample; it nears 1 as the cutoff
  // rises.
  const double a = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
  double y = 0;
  for (long k = 0; k < count; ++k) {
    const double t = static_cast<double>(k) / kSampleRate;
    y += a * (rng.range(-1, 1) - y);
    double env = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0) env *= std::exp(-std::max(0.0, t - attack) / decay);
    const double left = duration - t;
    // Fades the last 10 ms to avoid a click: with 5 ms left the level is halved.
    if (left < 0.01) env *= left / 0.01;
    bool ok;
    const size_t i = index(out, first + k, wrap, ok);
    if (ok) out[i] += static_cast<float>(amp * env * y * 2.5);
  }
}

void echo(Samples& out, double delaySeconds, double feedback, bool wrap) {
  const long d = std::lround(delaySeconds * kSampleRate);
  const long n = static_cast<long>(out.size());
  // A delay of zero, or one as long as the buffer or longer, leaves the sound unchanged.
  if (d <= 0 || d >= n) return;
  // Each pass adds echoes to this untouched copy; adding to out instead would count the dry sound
  // twice in the second pass.
  const Samples dry = out;
  // For a loop, run around twice so the echoes of the end reach the start.
  const int passes = wrap ? 2 : 1;
  for (int p = 0; p < passes; ++p) {
    for (long i = 0; i < n; ++i) {
      const long j = i - d;
      float src = 0;
      // Reads samples that already carry echoes, which makes the repeats: feedback 0.5 gives 0.5,
      // 0.25, 0.125.
      if (j >= 0) src = out[static_cast<size_t>(j)];
      else if (wrap) src = out[static_cast<size_t>(j + n)];
      out[static_cast<size_t>(i)] = dry[static_cast<size_t>(i)] + static_cast<float>(feedback) * src;
    }
  }
}

void lowpass(Samples& out, double cutoffHz, bool wrap) {
  const double a = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
  double y = 0;
  if (wrap)  // settle the filter on the end of the loop first
    for (size_t i = out.size() - std::min<size_t>(out.size(), 4096); i < out.size(); ++i) y += a * (out[i] - y);
  for (float& s : out) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

void normalize(Samples& out, double peak) {
  float m = 0;
  for (float s : out) m = std::max(m, std::fabs(s));
  // An empty or silent buffer has no peak to scale by and would divide by zero.
  if (m <= 0) return;
  const float k = static_cast<float>(peak / m);
  for (float& s : out) s *= k;
}

}  // namespace art
