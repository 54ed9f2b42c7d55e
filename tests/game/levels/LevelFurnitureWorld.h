#pragma once

// The character test world with what the level furniture reacts to: a body
// tagged "Player" of a box and a kinematic body that the tests move by
// its transform, other walkers, and one ordered log of the notices, raid
// endings and routes the furniture raises.

#include <string>
#include <utility>
#include <vector>

#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "support/CharacterTestWorld.h"
#include "support/TestWalker.h"

namespace furniture_test {

// "status <type>", "hero <status>", "route <enemiesRouteID>" in the order raised.
class Raised : public engine::Behaviour {
 public:
  std::vector<std::string> lines;
  std::vector<HeroEvent> heroes;

  void Listen(EventsServer& bus) {
    bus.AddListener(this, &Raised::OnStatus);
    bus.AddListener(this, &Raised::OnHero);
    bus.AddListener(this, &Raised::OnRoute);
  }
  void OnStatus(UpdateStatusEvent& ev) { lines.push_back("status " + ev.type); }
  void OnHero(HeroEvent& ev) {
    // Money and experience changes of the player's state are not the furniture's.
    if (ev.status != HeroEvent::Status::RaidEnded) return;
    lines.push_back("hero RaidEnded");
    heroes.push_back(ev);
  }
  void OnRoute(RouteEvent& ev) {
    lines.push_back("route " + std::to_string(ev.enemiesRouteID) +
                    (ev.phase == RouteEvent::Phase::Began ? "" : " ended"));
  }
  // The lines raised since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class FurnitureWorld : public character_test::CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    raised = world.CreateObject("Raised")->AddComponent<Raised>();
    raised->Listen(*G::O->EventsServer);
  }

  // A walker of a box and a kinematic body standing at `at`, tagged `tag`.
  engine::GameObject* Walker(const std::string& name, const std::string& tag,
                             const engine::Vector3& at) {
    return testing_support::MakeWalker(world, name, tag, at);
  }
  engine::GameObject* Player(const engine::Vector3& at) {
    return Walker("PlayerMain", PlayerManager::kPlayerTag, at);
  }
  void WalkTo(engine::GameObject* who, float z) { testing_support::WalkAlongZ(world, who, z); }

  void SetVitals(int energy, float food) {
    G::O->PlayerData->energy = energy;
    G::O->PlayerData->food = food;
  }

  Raised* raised = nullptr;
};

}  // namespace furniture_test
