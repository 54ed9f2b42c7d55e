/*
 * Checks addresses before handing them to a browser back end, and builds query strings for them.
 * Open does not encode anything itself, so text with spaces must go through EncodeQueryValue or
 * WithQuery first.
 */
#include "engine/platform/SystemBrowser.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

SystemBrowser::SystemBrowser(std::shared_ptr<BrowserBackend> backend) {
  SetBackend(std::move(backend));
}

SystemBrowser& SystemBrowser::Of(World& world) {
  return world.GetService<SystemBrowser>();
}

void SystemBrowser::SetBackend(std::shared_ptr<BrowserBackend> backend) {
  headless_ = nullptr;
  backend_ = std::move(backend);
  if (!backend_) {
    auto headless = std::make_shared<HeadlessBrowserBackend>();
    headless_ = headless.get();
    backend_ = std::move(headless);
  }
}

bool SystemBrowser::IsWellFormed(std::string_view address) {
  const auto colon = address.find(':');
  // Needs at least one character on each side of the first colon: "tel:1" passes, "tel:" and ":1"
  // do not.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= address.size()) return false;
  if (!IsAsciiLetter(address[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char c : address) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters;
    // unsigned, they pass.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool SystemBrowser::Open(std::string_view address) {
  if (!IsWellFormed(address)) return false;
  backend_->Open(std::string(address));
  return true;
}

std::string SystemBrowser::EncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      // Unsigned so that both halves index kHex within 0 to 15: byte 0xC3 gives 12 and 3, written
      // "%C3".
      const auto u = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0x0f]);
    }
  }
  return out;
}

std::string SystemBrowser::WithQuery(std::string_view address, std::string_view key,
                                     std::string_view value) {
  std::string out(address);
  // Calls can be chained: adding a=1 to "x:y" gives "x:y?a=1", and adding b=2 then gives
  // "x:y?a=1&b=2".
  out.push_back(out.find('?') == std::string::npos ? '?' : '&');
  out += EncodeQueryValue(key);
  out.push_back('=');
  out += EncodeQueryValue(value);
  return out;
}

}  // namespace engine
