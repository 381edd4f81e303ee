// Small value types of the engine: vectors, colours and float helpers.
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact comparison of each component; use nearlyEqual on the parts for computed values.
  friend bool operator==(Vec2 a, Vec2 b) = default;
  [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  [[nodiscard]] Vec2 xy() const { return {x, y}; }
};

// Colour with straight alpha, each channel 0..1.
struct Color {
  // The default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is not clamped, so an overshooting easing carries through: from 0 to 10 at t 1.2 gives 12.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
// The tolerance is absolute and inclusive. Near 10000 neighbouring floats are about 0.001 apart,
// so there the default accepts only equal values.
inline bool nearlyEqual(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }

}  // namespace eng
