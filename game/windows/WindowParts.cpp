/*
 * Works on children found by name, and a label, image, canvas group or animator that is missing is
 * skipped, so windows with different parts can share these steps.
 */
#include "game/windows/WindowParts.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/MegaBehavior.h"
#include "game/core/Utils.h"
#include "game/l10n/LocalizationManager.h"

void WindowParts::Translate(MegaBehavior& window,
                            const std::map<std::string, std::string>& strings) {
  LocalizationManager* texts = G::O ? G::O->L10n.get() : nullptr;
  // Without localisation the labels keep the text they have.
  if (!texts) return;
  for (const auto& [child, key] : strings)
    if (auto* label = window.GetChild<engine::TextGraphic>(child))
      label->SetText(texts->GetText(key));
}

void WindowParts::FitBackground(MegaBehavior& window) {
  // "Windows" is looked up in the whole world, not among the window's parents.
  Utils::adjustImageSize(window.GetChild("BackgroundImage"), window.world().Find("Windows"));
}

void WindowParts::SwitchOff(MegaBehavior& window) {
  window.gameObject()->SetActive(false);
  if (auto* image = window.GetChild<engine::Image>("BackgroundImage"))
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (auto* group = window.GetChild<engine::CanvasGroup>("Popup")) group->SetAlpha(0.0f);
}

void WindowParts::Replay(MegaBehavior& window, const std::string& part, const char* state) {
  // A child that is not found arrives as null, which the other overload accepts.
  Replay(window.GetChild(part), state);
}

void WindowParts::Replay(engine::GameObject* part, const char* state) {
  if (auto* animator = part ? part->GetComponent<engine::Animator>() : nullptr) {
    // Rebinding first clears what the last run left behind, so the state plays from a fresh start.
    animator->Rebind();
    animator->Play(state);
  }
}
