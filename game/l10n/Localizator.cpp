/*
 * Fills the rich-text label on this object once, and leaves it untouched when the key, label or
 * localization manager is absent.
 */
#include "game/l10n/Localizator.h"

#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"

void Localizator::Start() {
  if (!genericTextID) return;
  auto* label = GetComponent<engine::RichText>();
  if (!label || !G::O || !G::O->L10n) return;
  label->SetText(G::O->L10n->GetText(*genericTextID));
}
