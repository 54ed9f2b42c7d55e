/*
 * Turns address text into a Url and back into an origin string. Parse works left to right on views
 * of the input: scheme, authority, then target. Each step either narrows what is left or gives no
 * value, so a caller never sees a half-filled Url. Lower makes scheme and host comparable,
 * ValidHostChar limits plain host names, and EscapeTarget runs last on what will be sent.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Bytes that may not appear raw in a request line are escaped, so that a space
// or a line break in an address can never split or extend the request. "%" and
// the reserved characters stay as they are: the address is already encoded.
std::string EscapeTarget(std::string_view target) {
  // Going through unsigned char matters: where char is signed, a byte above 0x7F would be negative
  // and index outside kHex. The byte 0xC3 becomes "%C3", from kHex[12] and kHex[3].
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(target.size());
  for (char ch : target) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unsafe = c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' ||
                        c == '^' || c == '`' || c == '{' || c == '|' || c == '}';
    if (unsafe) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

bool ValidHostChar(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string Url::origin() const {
  return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<Url> Url::Parse(std::string_view address) {
  const auto sep = address.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = Lower(address.substr(0, sep));
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  std::string_view rest = address.substr(sep + 3);

  const auto authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view target =
      authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  // An address with user information before the host, such as "user@host", gives no value.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view hostPart = authority;
  std::string_view portPart;
  // An IPv6 address has colons of its own, so the port is looked for only after the closing
  // bracket: "[::1]:8080" gives host "[::1]" and port "8080". Empty brackets are refused.
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    hostPart = authority.substr(0, close + 1);
    for (char c : hostPart.substr(1, hostPart.size() - 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
        return std::nullopt;
    }
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portPart = after.substr(1);
      if (portPart.empty()) return std::nullopt;
    }
  } else {
    const auto colon = authority.find(':');
    if (colon != std::string_view::npos) {
      hostPart = authority.substr(0, colon);
      portPart = authority.substr(colon + 1);
      if (portPart.empty()) return std::nullopt;
    }
    if (hostPart.empty()) return std::nullopt;
    for (char c : hostPart) {
      if (!ValidHostChar(static_cast<unsigned char>(c))) return std::nullopt;
    }
  }
  url.host = Lower(hostPart);

  // An empty portPart here means that no colon was given; a colon with nothing after it has
  // already returned.
  if (portPart.empty()) {
    url.port = url.scheme == "https" ? 443 : 80;
  } else {
    // Five digits at most keep the sum far inside int, so the range check below sees the true
    // number: "65536" is refused there, "100000" here.
    if (portPart.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : portPart) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    url.port = port;
  }

  // The fragment belongs to the reader of a page and is never sent.
  target = target.substr(0, target.find('#'));
  url.target = EscapeTarget(target);
  // A bare query still needs a path: "?x=1" becomes "/?x=1", and an empty target becomes "/".
  if (url.target.empty() || url.target.front() != '/') url.target.insert(0, "/");
  return url;
}

}  // namespace engine
