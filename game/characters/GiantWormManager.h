#pragma once

// GiantWormManager: the giant worm boss. It lives underground and comes up at
// arise points (objects tagged "WormBossAttack"): it rises, breathes fire
// (harmless for its first 1.5 s), then stays out, turning toward the player
// and ready to bite through its mouth (GiantWormMouthDamageHandler). At each
// lost tenth of its hit points it either dives, digging a hole beside the
// player that becomes an arise point, or goes underground and resurfaces 7 s
// later at the arise point nearest the player. It summons the routes of
// OnLevelEvents row 23 after each fire breath and row 24 at each dive.
//
// It keeps CharacterManager's creation, game start and listeners but none of
// its state machine: its own step runs instead. Projectiles do not hurt it
// (`isInvisible`) while it rises, breathes fire or is underground. Its fire
// shows the player's number at most twice a second (CharacterManager).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/characters/CharacterManager.h"

class GiantWormManager : public CharacterManager {
 public:
  static constexpr const char* kArisePointTag = "WormBossAttack";

  GiantWormManager();

  // The fire-breath object, with children "Flames" and "Sparkles"; its forward is the fire's.
  engine::Ref<engine::GameObject> flamethrower;
  // Out and allowed to bite; drives the animation flag "ReadyToAttack".
  bool readyToAttack = false;
  // Turning toward the player is suspended.
  bool doNotRotate = false;
  // The hole left where the worm dives.
  std::shared_ptr<engine::Template> wormHolePrefab;
  // The mouth: where a new hole goes, across the ground.
  engine::Ref<engine::GameObject> giantWormMouth;
  // Seconds from the start of the fire until it hurts.
  float flamethrowerDelay = 1;

  // While the game runs: the worm's step, then the death check.
  void Update() override;
  // The fire breath on or off; off while the worm is out makes it ready and summons row 23.
  void SetFlamethrower(bool onOff);
  // Animation event: resurfacing.
  void StartNewCycle();

  // The worm's step: fire, the bite flag, the turn and the phases of its hit points.
  void Manager();

  engine::Routine SummonEvent(int eventID);
  engine::Routine CreateWormHole();
  engine::Routine StartNewCycleIE();
  // Dives, then goes under, ten seconds apart; nothing starts it.
  engine::Routine Test();

 protected:
  void Start() override;

 private:
  void Dive();
  void GoUnderground();
};
