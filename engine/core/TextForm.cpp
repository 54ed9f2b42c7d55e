/*
 * Turns engine values into text, compares floats and vectors with a tolerance, and rounds to whole
 * numbers. Float texts are built in a stack buffer, then copied to a new string or appended to the
 * caller's, so a vector text grows in one string. Vectors, quaternions and colours share one
 * component loop; quaternions and colours are first repacked as Vector4 to fix the order of their
 * parts. The rounding functions all rest on the double version. Nothing here keeps state between
 * calls.
 */
#include "engine/core/TextForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Room for the longest text: fixed texts lie between 1e-5 and 1e15, and a
// shortest round trip has at most 17 digits.
constexpr std::size_t kFloatTextSize = 64;

// Writes the text form of a float into `buffer` and returns its end.
template <class F>
char* FloatText(F value, char (&buffer)[kFloatTextSize]) {
  // Nothing is null-terminated, so callers need the returned end pointer.
  const auto copy = [&buffer](std::string_view text) {
    return std::copy(text.begin(), text.end(), buffer);
  };
  if (std::isnan(value)) return copy("NaN");
  if (std::isinf(value)) return copy(value > 0 ? "Infinity" : "-Infinity");
  const F magnitude = std::fabs(value);
  // Ordinary magnitudes read best without an exponent.
  const bool plain = magnitude == 0 || (magnitude >= F(1e-5) && magnitude < F(1e15));
  // Without a precision argument std::to_chars gives the shortest text that reads back to the same
  // value. Zero is named apart in the test because it lies below the lower bound.
  auto result = plain
                    ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                    : std::to_chars(buffer, buffer + sizeof buffer, value);
  return result.ptr;
}

template <class F>
std::string FloatText(F value) {
  char buffer[kFloatTextSize];
  return std::string(buffer, FloatText(value, buffer));
}

template <class F>
void AppendFloatText(std::string& out, F value) {
  char buffer[kFloatTextSize];
  out.append(buffer, FloatText(value, buffer));
}

// Components (1, 0.5) give "(1, 0.5)". V needs an index operator, and n must not exceed its
// component count.
template <class V>
std::string VectorText(const V& v, int n) {
  std::string out = "(";
  for (int i = 0; i < n; ++i) {
    if (i) out += ", ";
    AppendText(out, v[i]);
  }
  return out + ")";
}

}  // namespace

std::string ToText(float value) {
  return FloatText(value);
}
std::string ToText(double value) {
  return FloatText(value);
}
void AppendText(std::string& out, float value) {
  AppendFloatText(out, value);
}
void AppendText(std::string& out, double value) {
  AppendFloatText(out, value);
}
std::string ToText(const Vector2& v) {
  return VectorText(v, 2);
}
std::string ToText(const Vector3& v) {
  return VectorText(v, 3);
}
std::string ToText(const Vector4& v) {
  return VectorText(v, 4);
}
std::string ToText(const Quaternion& q) {
  return VectorText(Vector4(q.x, q.y, q.z, q.w), 4);
}
std::string ToText(const Color& c) {
  std::string out = "RGBA";
  out += VectorText(Vector4(c.r, c.g, c.b, c.a), 4);
  return out;
}

namespace detail {
// Blanks are dropped wherever they stand, so "One, Two" gives "One" and "Two". The position in the
// result is the enum value that EnumText looks up, so order matters. Empty text gives an empty
// list.
std::vector<std::string> SplitEnumNames(const char* names) {
  std::vector<std::string> out;
  std::string current;
  for (const char* p = names; *p; ++p) {
    if (*p == ',') {
      out.push_back(current);
      current.clear();
    } else if (*p != ' ' && *p != '\n' && *p != '\t') {
      current += *p;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}
}  // namespace detail

bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The relative part shrinks to nothing near zero; the denormal floor keeps the strict comparison
  // true for 0 and 0. At 1000 the tolerance is about 0.001, so 1000.0005 still matches.
  const float tolerance = std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

namespace {
template <class V>
bool VectorsClose(const V& a, const V& b, int n) {
  // Summed in double, so small differences are not lost. The limit on the squared sum means a
  // distance below 1e-5.
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
    sum += d * d;
  }
  return sum < 1e-10;
}
}  // namespace

bool Approximately(const Vector2& a, const Vector2& b) {
  return VectorsClose(a, b, 2);
}
bool Approximately(const Vector3& a, const Vector3& b) {
  return VectorsClose(a, b, 3);
}
bool Approximately(const Vector4& a, const Vector4& b) {
  return VectorsClose(a, b, 4);
}
bool Approximately(const Color& a, const Color& b) {
  return VectorsClose(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a), 4);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  // Only exact halves get here. For -2.5 the floor is -3, which is odd, so the result is -2; for
  // -1.5 the floor -2 is even and stays.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float RoundHalfEven(float value) {
  return static_cast<float>(RoundHalfEven(static_cast<double>(value)));
}

int RoundToInt(float value) {
  // NaN would fail both range checks below and reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  const double r = RoundHalfEven(static_cast<double>(value));
  // Compared in double, which holds both int limits exactly; a float cannot hold 2147483647.
  if (r >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace engine
