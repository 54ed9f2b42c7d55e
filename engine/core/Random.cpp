/*
 * Generates a seeded sequence and maps it to ranges. Every draw goes through NextU64 and advances
 * the same four-word state. Changing how many draws a method takes therefore shifts all later
 * results for a given seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances `seed` on each call, so even seed 0 fills the words with distinct values; an
  // all-zero state would produce zeros forever.
  for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::NextU64() {
  // xoshiro256**
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

std::size_t Random::Index(std::size_t count) {
  if (count <= 1) return 0;
  // Rejection keeps every index equally likely.
  const std::uint64_t n = count;
  // A multiple of n: for n = 10, UINT64_MAX ends in 5, so the top six values are drawn again.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t x;
  do x = NextU64();
  while (x >= limit);
  return static_cast<std::size_t>(x % n);
}

int Random::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  // Widened to 64 bits because b - a can overflow int. Range(-2, 3) has a span of 6, and index 5
  // gives 3.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  return static_cast<int>(a + static_cast<std::int64_t>(Index(span)));
}

float Random::Value() {
  // 24 random bits over [0, 2^24 - 1] gives both 0 and 1.
  return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return std::isfinite(a) ? a : 0.0f;
  if (a > b) std::swap(a, b);
  float v = a + (b - a) * Value();
  return std::clamp(v, a, b);
}

}  // namespace engine
