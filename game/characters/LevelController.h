#pragma once

// What the characters know of the level controller (GameManager, of the
// levels): the component on the object tagged "GameManager" of a level scene,
// the templates it holds for them, the two flags the player's body sets and
// reads, the boss camera, the search of the nearest body, the new player it
// creates when a body is switched off, and the sleep window it opens. The
// level controller stands above the characters (it spawns them and holds the
// player's manager), so the characters and the base reach it through this
// base rather than through its class.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/characters/LevelTemplates.h"
#include "game/core/MegaBehavior.h"

class LevelController : public MegaBehavior {
 public:
  // The tag of the controller's object.
  static constexpr const char* kTag = "GameManager";

  // Play has begun: the player's body sets it when it is ready.
  bool isGameStarted = false;
  // The action button searches instead of attacking.
  bool canExamineCorpse = false;

  // The camera a boss switches on at the start of its fight; none without a boss.
  engine::Ref<engine::GameObject> bossCamera;

  // The templates as the level has them now.
  virtual LevelTemplates CharacterTemplates() const = 0;
  // The player's search of what lies in reach.
  virtual void ExamineNearestBody() = 0;
  // Creates a new player from the level's player template.
  virtual void InstantiatePlayer() = 0;
  // Opens a new sleep window under "GUI Layer" (the sleep window re-opens
  // itself through it when the game regains focus).
  virtual void ShowSleepWindow() = 0;

  // The controller on the active object tagged "GameManager"; nullptr when
  // there is no such object or it carries no controller.
  static LevelController* Of(const engine::World& world);
};
