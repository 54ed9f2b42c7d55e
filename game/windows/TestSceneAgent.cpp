/*
 * Searches for the router only below its own object, so one placed elsewhere in the scene is not
 * used.
 */
#include "game/windows/TestSceneAgent.h"

#include "game/story/CharTasksRouter.h"
#include "game/windows/WindowProcessor.h"

void TestSceneAgent::Start() {
  engine::GameObject* windows = GetChild(CharTasksRouter::kRouterObject, gameObject());
  auto* router = windows ? windows->GetComponent<WindowProcessor>() : nullptr;
  if (!router) {
    world().log().Warning("TestSceneAgent: missing router on its own 'Windows'");
    return;
  }
  router->ShowLevelUpWindow();
}
