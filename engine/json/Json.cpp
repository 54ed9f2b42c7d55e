/*
 * Parses and writes JSON with the library's exceptions caught here, and converts nodes leniently
 * when they are read. ParseJson checks the nesting depth and then parses; a JsonView points into
 * the resulting value, and each lookup gives another view, empty when the step fails. Most numeric
 * reads go through AsNumber, but AsInt64 handles integer kinds first because a double cannot hold
 * all 64 bits. Views share the parsed value's storage, so that value must stay alive and in place
 * while they are used.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Counts the nesting of arrays and objects outside strings, so that hostile
// text cannot make the parser or the writer recurse without bound.
bool NestingWithin(std::string_view text, int maxDepth) {
  // A plain scan that does not match bracket kinds; malformed text is left to the parser. With
  // maxDepth 2, "[[1]]" passes and "[[[" stops at the third bracket.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // A backslash covers exactly one following character, so an escaped quote does not end the
      // string, while a quote after two backslashes does.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A whole string that is a finite number ("1.5", " 12 ", "-3e2"); none otherwise.
std::optional<double> NumberInText(std::string_view text) {
  std::string_view s = Trim(text);
  // from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double out = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end check rejects trailing text such as "12px". from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(out)) return std::nullopt;
  return out;
}

// Text such as "1.5" stops the parse at the dot and gives none, as does a number beyond 64 bits;
// AsInt64 then tries the string as a double.
std::optional<std::int64_t> IntegerInText(std::string_view text) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::int64_t out = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return out;
}

std::int64_t ClampToInt64(double d) {
  // 2^63 is exactly representable; anything at or past it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  // The limits are tested before the cast because converting an out-of-range double to an integer
  // is undefined. -2^63 itself fits, so the lower test is strict.
  if (d >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (d < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);  // truncates toward zero
}

// Null, arrays, objects and strings that hold no number give none, which the callers turn into
// their fallback. Integers beyond 2^53 can lose their low digits here.
std::optional<double> AsNumber(const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::value_t::number_integer:
      return static_cast<double>(v.get<JsonValue::number_integer_t>());
    case JsonValue::value_t::number_unsigned:
      return static_cast<double>(v.get<JsonValue::number_unsigned_t>());
    case JsonValue::value_t::number_float:
      return v.get<JsonValue::number_float_t>();
    case JsonValue::value_t::boolean:
      return v.get<bool>() ? 1.0 : 0.0;
    case JsonValue::value_t::string:
      return NumberInText(v.get_ref<const std::string&>());
    default:
      return std::nullopt;
  }
}

std::string Dump(const JsonValue& v) {
  try {
    // An indent of -1 selects the compact form.
    return v.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
  } catch (...) {
    return {};
  }
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, int maxDepth) {
  if (!NestingWithin(text, maxDepth)) return std::nullopt;
  try {
    // With exceptions off, a syntax error comes back as a discarded value; the catch below covers
    // what can still be thrown, such as a failed allocation.
    JsonValue parsed = JsonValue::parse(text.begin(), text.end(), nullptr,
                                        /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
  } catch (...) {
    return std::nullopt;
  }
}

std::string WriteJson(const JsonValue& value) {
  return Dump(value);
}

JsonView JsonView::operator[](std::string_view key) const {
  // An empty view fails IsObject as well, so v["a"]["b"] with no "a" gives an empty view instead
  // of dereferencing null.
  if (!IsObject()) return {};
  const auto it = value_->find(key);
  if (it == value_->end()) return {};
  return JsonView(&*it);
}

JsonView JsonView::operator[](std::size_t index) const {
  if (!IsArray() || index >= value_->size()) return {};
  return JsonView(&(*value_)[index]);
}

JsonView JsonView::operator[](int index) const {
  // Negative indices mean no node; they do not count from the end.
  if (index < 0) return {};
  return (*this)[static_cast<std::size_t>(index)];
}

std::size_t JsonView::Size() const {
  if (IsArray() || IsObject()) return value_->size();
  return 0;
}

std::vector<JsonView> JsonView::Elements() const {
  std::vector<JsonView> out;
  if (!IsArray()) return out;
  out.reserve(value_->size());
  for (const auto& element : *value_) out.emplace_back(&element);
  return out;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
  std::vector<std::pair<std::string, JsonView>> out;
  if (!IsObject()) return out;
  out.reserve(value_->size());
  // The keys are copied into the result, but the views still point into this object.
  for (const auto& [key, member] : value_->items()) out.emplace_back(key, JsonView(&member));
  return out;
}

double JsonView::AsDouble(double fallback) const {
  if (!value_) return fallback;
  return AsNumber(*value_).value_or(fallback);
}

float JsonView::AsFloat(float fallback) const {
  if (!value_) return fallback;
  const auto d = AsNumber(*value_);
  if (!d) return fallback;
  // A double outside float's range has no defined conversion, so 1e300 is clamped to the largest
  // float.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (*d > kMax) return std::numeric_limits<float>::max();
  if (*d < -kMax) return std::numeric_limits<float>::lowest();
  return static_cast<float>(*d);
}

std::int64_t JsonView::AsInt64(std::int64_t fallback) const {
  if (!value_) return fallback;
  switch (value_->type()) {
    case JsonValue::value_t::number_integer:
      return value_->get<JsonValue::number_integer_t>();
    case JsonValue::value_t::number_unsigned: {
      const auto u = value_->get<JsonValue::number_unsigned_t>();
      constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      // Unsigned values above 2^63 - 1 would turn negative in the cast, so they are clamped first.
      return u > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u);
    }
    case JsonValue::value_t::string:
      // Whole numbers in strings keep all 64 bits; others go through double.
      if (auto i = IntegerInText(value_->get_ref<const std::string&>())) return *i;
      // "2.9" is not a whole number, so it leaves the switch and is truncated to 2 below.
      break;
    default:
      break;
  }
  const auto d = AsNumber(*value_);
  return d ? ClampToInt64(*d) : fallback;
}

int JsonView::AsInt(int fallback) const {
  // An int fallback survives the widening and the range checks unchanged.
  const std::int64_t wide = AsInt64(fallback);
  if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(wide);
}

bool JsonView::AsBool(bool fallback) const {
  if (!value_) return fallback;
  if (value_->is_boolean()) return value_->get<bool>();
  if (value_->is_string()) {
    const std::string_view s = Trim(value_->get_ref<const std::string&>());
    if (s == "true" || s == "True" || s == "TRUE") return true;
    if (s == "false" || s == "False" || s == "FALSE") return false;
  }
  // Reached by numbers and by strings that are not a spelling of true or false: "0" reads as
  // false, "2" as true, and "yes" gives the fallback.
  const auto d = AsNumber(*value_);
  return d ? *d != 0.0 : fallback;
}

std::string JsonView::AsString(std::string_view fallback) const {
  if (!value_) return std::string(fallback);
  if (value_->is_string()) return value_->get<std::string>();
  // Null, arrays and objects give the fallback here, whereas ToJson writes them out as text.
  if (value_->is_number() || value_->is_boolean()) return Dump(*value_);
  return std::string(fallback);
}

std::string JsonView::ToJson() const {
  return value_ ? Dump(*value_) : std::string();
}

}  // namespace engine
