/*
 * Turns button presses into calls on the window router or the player's data, checking at each
 * press that the target exists. The three router buttons share one lookup, which does the logging
 * when it fails.
 */
#include "game/windows/ButtonTestScript.h"

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"
#include "game/story/CharTasksRouter.h"
#include "game/windows/WindowProcessor.h"

WindowProcessor* ButtonTestScript::Router(const char* button) {
  // Looked up anew at each press, so no pointer is kept between presses. A missing object and an
  // object without the component end in the same warning.
  engine::GameObject* windows = world().Find(CharTasksRouter::kRouterObject);
  auto* router = windows ? windows->GetComponent<WindowProcessor>() : nullptr;
  if (!router)
    world().log().Warning(std::string("ButtonTestScript.") + button + ": missing router on '" +
                          CharTasksRouter::kRouterObject + "'");
  return router;
}

void ButtonTestScript::updateBalace() {
  if (!G::O || !G::O->PlayerData || !G::O->L10n) {
    world().log().Warning("ButtonTestScript.updateBalace: missing player state or texts");
    return;
  }
  G::O->PlayerData->itemNeededBanner(1, G::O->L10n->GetText(kBannerText));
}

void ButtonTestScript::GameOver() {
  if (WindowProcessor* router = Router("GameOver")) router->showGameOverWindow();
}

void ButtonTestScript::LevelUp() {
  WindowProcessor* router = Router("LevelUp");
  if (!router) return;
  world().log().Info("ButtonTestScript.LevelUp: the level-up window");
  router->ShowLevelUpWindow();
}

void ButtonTestScript::Special() {
  using namespace std::chrono;
  // The three parts add up to a duration of 85815 seconds.
  if (WindowProcessor* router = Router("Special"))
    router->ShowSpecialWindow(1, 2, 3, hours(23) + minutes(50) + seconds(15), 10.0, 2.55, 1);
}
