// The WAV container: a RIFF header, a "fmt " chunk for 16-bit mono PCM and the data.
#include "art/wav_writer.h"

#include <cmath>

namespace art {

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
// Soft knee above 0.9 so an occasional peak rounds off instead of wrapping.
float softClip(float x) {
  const float a = std::fabs(x);
  if (a <= 0.9f) return x;
  const float over = (a - 0.9f) / 0.1f;
  const float y = 0.9f + 0.1f * std::tanh(over);
  return x < 0 ? -y : y;
}
}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<float>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);   // block align
  put16(out, 16);  // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : samples) {
    const long v = std::lround(softClip(s) * 32767.0f);
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

}  // namespace art
