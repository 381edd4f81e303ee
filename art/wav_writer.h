// A minimal RIFF/WAVE writer: 16-bit PCM, mono, 44.1 kHz.
#pragma once
#include <cstdint>
#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

// Float samples in -1..1 (clipped softly beyond) to the bytes of a WAV file.
[[nodiscard]] std::vector<uint8_t> encodeWav(const std::vector<float>& samples);

}  // namespace art
