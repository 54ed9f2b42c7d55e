#pragma once

// The character test world with what the level furniture reacts to: a body
// tagged "Player" of a box and a kinematic body that the tests move by
// its transform, other walkers, and one ordered log of the notices, raid
// endings and routes the furniture raises.

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "support/CharacterTestWorld.h"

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
    engine::GameObject* body = world.CreateObject(name);
    body->SetTag(tag);
    body->transform()->SetPosition(at);
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1.8f, 0.8f});
    box->SetCenter({0.0f, 0.9f, 0.0f});
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return body;
  }
  engine::GameObject* Player(const engine::Vector3& at) {
    return Walker("PlayerMain", PlayerManager::kPlayerTag, at);
  }

  // Moves `who` along z to `z`, 0.1 a frame, and lets physics report it.
  void WalkTo(engine::GameObject* who, float z) {
    const float step = z > who->transform()->position().z ? 0.1f : -0.1f;
    while ((z - who->transform()->position().z) * step > 0.0f) {
      who->transform()->Translate({0.0f, 0.0f, step}, engine::Space::World);
      world.Frames(1);
    }
    world.Frames(2);
  }

  void SetVitals(int energy, float food) {
    G::O->PlayerData->energy = energy;
    G::O->PlayerData->food = food;
  }

  Raised* raised = nullptr;
};

}  // namespace furniture_test
