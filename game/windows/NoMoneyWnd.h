#pragma once

// NoMoneyWnd: the window that says the player lacks money or gold, made from
// the template "NoMoneyWindow/NoMoneyWindow" under "Windows" by whoever finds
// the balance short (NoMoneyPrompt::Show), or by a tap on a currency bar. Its
// mode picks the title and the currency icon of its three offer blocks:
// 1 money, 2 gold, 3 the golden shop. Once its opening has played, the
// offers' icons shake and the plus signs and the new price pulse until the
// window goes; its close button fades it out and destroys it.
//
// Parts by name: "Title", "SubTitle", "NoMoneyOffer1" to "NoMoneyOffer3" (each
// holding "IconMoney" and "IconGold"), "Plus1", "Plus2", "NewPrice". The
// offers only show what is on sale: nothing is bought here.

#include <string>

#include "game/inventory/NoMoneyPrompt.h"
#include "game/ui/Window.h"

class NoMoneyWnd : public Window, public NoMoneyPrompt {
  ENGINE_CLONEABLE(NoMoneyWnd)

 public:
  static constexpr int kOffers = 3;
  // Seconds of one shake or pulse period, and their ranges.
  static constexpr float kAttentionTime = 0.8f;
  static constexpr float kShakeY = 2.0f;
  static constexpr float kPulseRange = 0.1f;

  NoMoneyWnd() = default;
  // A copy is a fresh window in the same mode.
  NoMoneyWnd(const NoMoneyWnd& other) : Window(other), NoMoneyPrompt(other), mode(other.mode) {}

  // 1 money, 2 gold, 3 the golden shop.
  int mode = 0;

  // Keeps the mode, writes the titles and starts the opening.
  void Open(int openMode) override;
  // "Title": the mode's text ("no_money_title", "no_gold_title",
  // "golden_shop_title"); another mode keeps the template's title.
  // "SubTitle": "most_necessary" in every mode.
  void UpdateTitle();
  // Switches on each offer's money icon in mode 1, its gold icon otherwise.
  void UpdateOffers();
  // Shakes the offers' icons of the mode and pulses "Plus1", "Plus2" and "NewPrice".
  void EnableAnimation();
  // The listener of the window's opening.
  void OnWindowOpen(Window* wnd);

 protected:
  // The window's start-up placement, and the listener of its opening.
  void Start() override;

 private:
  // The icon the mode shows on an offer: "IconMoney" in mode 1, else "IconGold".
  const char* OfferIcon() const;
  // The template's parts; a missing one is a template error, raised.
  ::MegaObject* Child(const std::string& name, ::MegaObject* parent = nullptr);
  engine::TextGraphic* Text(const char* name);
  // The mode's icon on offer 1 to 3.
  ::MegaObject* Icon(int offer);
};
