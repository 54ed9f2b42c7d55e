#pragma once

// ExitZone: a trigger at the edge of a level. The player's body walking in
// asks the scene loader for `nextScene` and leaves the current scene's name in
// the run-time `previousScene`; the new level's set-up places the player at
// its start zone as on any other arrival (and empties `previousScene` again).
// One request per visit: the zone asks again only after the body has left it.
// A request the loader ignores (a load already running) still counts as the
// visit's request; it is logged.
//
// `enteredScene` is an arrival guard that nothing sets: while set, the zone
// ignores the player. Leaving the zone clears both flags.

#include <string>

#include "engine/physics/Collider.h"
#include "game/core/MegaBehavior.h"

class ExitZone : public MegaBehavior {
 public:
  // The scene to load; empty: the zone does nothing.
  std::string nextScene;
  // A load has been asked for during this visit.
  bool leavingScene = false;
  // The player has just arrived through this zone.
  bool enteredScene = false;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
