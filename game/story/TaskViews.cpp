/*
 * Reaches the shared texts and dictionary through the global G::O, which must be set before either
 * accessor is called.
 */
#include "game/story/TaskViews.h"

#include "engine/core/GameObject.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/l10n/LocalizationManager.h"

LocalizationManager& TaskViews::Texts() {
  return *G::O->L10n;
}

DataManager& TaskViews::Dictionary() {
  return *G::O->Dictionary;
}

void TaskViews::Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
