/*
 * Fills in and animates a notice whose look depends on one mode number. Open stores the mode and
 * writes the titles before the base window opens; the listener added in Start begins the shaking
 * and pulsing when the opening event arrives.
 */
#include "game/windows/NoMoneyWnd.h"

#include <string>

#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"
#include "game/ui/Transition.h"

namespace {

// Without a localization manager the key itself is shown.
std::string Generic(const std::string& key) {
  return G::O && G::O->L10n ? G::O->L10n->GetText(key) : key;
}

}  // namespace

void NoMoneyWnd::Start() {
  Initialize();
  // The listener holds a Ref and tests it, so an event after the window is gone does nothing.
  engine::Ref<NoMoneyWnd> self(this);
  eventOpen.Add([self](Window* wnd) {
    if (self) self->OnWindowOpen(wnd);
  });
}

void NoMoneyWnd::Open(int openMode) {
  mode = openMode;
  UpdateTitle();
  Window::Open();
}

void NoMoneyWnd::UpdateTitle() {
  const char* key = nullptr;
  switch (mode) {
    case kMoney:
      key = "no_money_title";
      break;
    case kGold:
      key = "no_gold_title";
      break;
    case kGoldenShop:
      key = "golden_shop_title";
      break;
    default:
      break;
  }
  // The key stays null for a mode outside the three, and the title is then left alone.
  if (key) Text("Title")->SetText(Generic(key));
  Text("SubTitle")->SetText(Generic("most_necessary"));
}

const char* NoMoneyWnd::OfferIcon() const {
  return mode == kMoney ? "IconMoney" : "IconGold";
}

::MegaObject* NoMoneyWnd::Child(const std::string& name, ::MegaObject* parent) {
  ::MegaObject* found = parent ? GetMegaChild(name, parent) : GetMegaChild(name);
  if (!found) throw ChildNotFoundException(name);
  return found;
}

engine::TextGraphic* NoMoneyWnd::Text(const char* name) {
  engine::TextGraphic* text = Child(name)->textMesh();
  if (!text) throw ChildNotFoundException(std::string(name) + "' with a text '");
  return text;
}

::MegaObject* NoMoneyWnd::Icon(int offer) {
  // The icon is looked up inside its own offer block, because the three blocks use the same icon
  // names.
  return Child(OfferIcon(), Child("NoMoneyOffer" + std::to_string(offer)));
}

void NoMoneyWnd::UpdateOffers() {
  for (int i = 1; i <= kOffers; ++i) Icon(i)->gameObject()->SetActive(true);
}

void NoMoneyWnd::OnWindowOpen(Window*) {
  EnableAnimation();
}

void NoMoneyWnd::EnableAnimation() {
  for (int i = 1; i <= kOffers; ++i)
    StartRoutine(Transition::Shake(Icon(i)->transform(), kAttentionTime, 0.0f, kShakeY));
  for (const char* part : {"Plus1", "Plus2", "NewPrice"})
    StartRoutine(
        Transition::Pulse(Child(part)->transform(), kAttentionTime, kPulseRange, kPulseRange));
}
