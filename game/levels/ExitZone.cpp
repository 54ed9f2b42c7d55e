/*
 * Turns the player's body entering a trigger into a load request for the next scene. The name of
 * the scene being left is stored before the loader is called, so it is in place when the load
 * begins.
 */
#include "game/levels/ExitZone.h"

#include "engine/core/World.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/SceneLoading.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/scenes/SceneLoader.h"

void ExitZone::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(PlayerManager::kPlayerTag)) return;
  if (leavingScene || enteredScene || nextScene.empty()) return;
  // Set before the loader is looked for, so a visit that finds no loader is used up as well.
  leavingScene = true;
  const engine::Scene* active = world().scenes().GetActiveScene();
  const std::string current = active ? active->name() : std::string();
  world().log().Info("exit: " + current + " -> " + nextScene);
  if (G::O && G::O->Variables) G::O->Variables->previousScene = current;
  SceneLoading* loader = SceneLoading::Of(world());
  if (!loader) {
    world().log().Warning("ExitZone " + name() + ": no scene loader to take " + nextScene);
    return;
  }
  // The cast serves the log line alone; Load is called whether or not the loader is busy.
  if (const auto* busy = dynamic_cast<const SceneLoader*>(loader); busy && busy->isBusy())
    world().log().Info("ExitZone " + name() + ": the loader is busy and ignores " + nextScene);
  loader->Load(nextScene);
}

void ExitZone::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(PlayerManager::kPlayerTag)) return;
  leavingScene = false;
  enteredScene = false;
}
