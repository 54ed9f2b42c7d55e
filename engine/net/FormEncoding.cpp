/*
 * Escapes text byte by byte and joins the escaped pairs into a form body or query string.
 */
#include "engine/net/FormEncoding.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeFormComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so a byte above 0x7F cannot give a negative index into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The high half comes first: "&" is 0x26, giving "%26".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    // Even an empty pair writes "=", so only the first pair finds the text empty.
    if (!out.empty()) out += '&';
    out += EscapeFormComponent(key);
    out += '=';
    out += EscapeFormComponent(value);
  }
  return out;
}

}  // namespace engine
