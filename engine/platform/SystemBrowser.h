#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Hands an address to the system's browser (or to the app that owns its scheme, such as the
// store). The headless back end records the addresses instead.
class BrowserBackend {
 public:
  virtual ~BrowserBackend() = default;
  virtual void Open(const std::string& address) = 0;
};

class HeadlessBrowserBackend : public BrowserBackend {
 public:
  void Open(const std::string& address) override { opened_.push_back(address); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

class SystemBrowser {
 public:
  explicit SystemBrowser(std::shared_ptr<BrowserBackend> backend = nullptr);

  // Opens the address when it is well formed: a scheme of letters, digits, '+', '-' or '.'
  // starting with a letter, then ':' and a non-empty rest without spaces or control characters.
  // Anything else is refused (false) and never reaches the device.
  bool Open(std::string_view address);

  static bool IsWellFormed(std::string_view address);
  // Percent-encodes a text for use as one query value ("a b&c" -> "a%20b%26c").
  static std::string EncodeQueryValue(std::string_view value);
  // Appends "key=value" (both encoded) to an address, with '?' or '&' as needed.
  static std::string WithQuery(std::string_view address, std::string_view key,
                               std::string_view value);

  // The service of a world (made on first use, recording into a headless back end).
  static SystemBrowser& Of(World& world);
  // Hands the calls from now on to another back end (none: a fresh headless one).
  void SetBackend(std::shared_ptr<BrowserBackend> backend);

  BrowserBackend& backend() { return *backend_; }
  HeadlessBrowserBackend* headless() { return headless_; }

 private:
  std::shared_ptr<BrowserBackend> backend_;
  HeadlessBrowserBackend* headless_ = nullptr;
};

}  // namespace engine
