#pragma once

// The no-money window as its callers see it: each opening makes a window from
// the template "NoMoneyWindow/NoMoneyWindow" under "Windows" (the sleep window
// makes it under "GUI Layer") and opens it in a mode: 1 money, 2 gold, 3 the
// golden shop. The window itself (NoMoneyWnd) stands with the router above the
// inventory, so it answers through this seam.

namespace engine {
class World;
}

class NoMoneyPrompt {
 public:
  static constexpr const char* kTemplate = "NoMoneyWindow/NoMoneyWindow";
  static constexpr const char* kParent = "Windows";
  static constexpr int kMoney = 1;
  static constexpr int kGold = 2;
  static constexpr int kGoldenShop = 3;

  virtual ~NoMoneyPrompt() = default;

  // Shows the window in `mode`.
  virtual void Open(int mode) = 0;

  // Makes a window from the template under the active object `parent` and
  // opens it in `mode`. Without the template, the parent or a prompt on the
  // made window it logs why and opens nothing (a made window without a prompt
  // is removed).
  static void Show(engine::World& world, int mode, const char* parent = kParent);
};
