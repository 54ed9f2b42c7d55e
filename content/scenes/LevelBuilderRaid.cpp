// LevelBuilder's searchable furniture and the base's sleeping spots and
// buildings.

#include <string>

#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "game/characters/WaypointManager.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/GameManager.h"

namespace {

// A sleeping spot is a small zone: the player lies down by walking onto it.
constexpr float kBedSize = 2.0f;
constexpr float kCrateSize = 0.8f;
constexpr float kBuildingSize = 3.0f;

}  // namespace

// A bed is an ordinary waypoint made by Waypoint with the sleeping-spot type, so changes to
// Waypoint reach beds too. The base is not an argument of Waypoint and is filled in afterwards.
WaypointManager* LevelBuilder::Bed(int number, int baseID, const engine::Vector3& position) {
  WaypointManager* bed =
      Waypoint(number, position, {kBedSize, 2.0f, kBedSize}, 0, WaypointManager::kSleepingSpot);
  bed->baseID = baseID;
  return bed;
}

CollectableResourceHandler* LevelBuilder::Crate(const engine::Vector3& position) {
  engine::GameObject* crate = world_.CreateObject("Crate");
  // The caller gives the point on the ground. Half the edge is added because the box is centred on
  // the object: at height 0 the centre lies at 0.4 and the crate spans 0 to 0.8.
  crate->transform()->SetPosition(position + engine::kUp * (kCrateSize * 0.5f));
  crate->AddComponent<engine::BoxCollider>()->SetSize({kCrateSize, kCrateSize, kCrateSize});
  crate->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
      engine::Bounds({0.0f, 0.0f, 0.0f}, {kCrateSize, kCrateSize, kCrateSize}));
  // The outline exists from the start but is off, so a new crate looks plain until other code
  // enables it.
  crate->AddComponent<engine::OutlineHighlight>()->SetEnabled(false);
  return crate->AddComponent<CollectableResourceHandler>();
}

// An empty list still gives a tagged holder, just without children. The models are created in list
// order.
engine::GameObject* LevelBuilder::Buildings(
    std::initializer_list<std::pair<const char*, engine::Vector3>> models) {
  engine::GameObject* holder = world_.CreateObject("Buildings");
  holder->SetTag(GameManager::kBuildingsTag);
  for (const auto& [name, position] : models) {
    engine::GameObject* model = world_.CreateObject(name, holder);
    // The same lift as for a crate: a building given at height 0 has its centre at 1.5 and its top
    // at 3.0.
    model->transform()->SetPosition(position + engine::kUp * (kBuildingSize * 0.5f));
    model->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds({0.0f, 0.0f, 0.0f}, {kBuildingSize, kBuildingSize, kBuildingSize}));
  }
  return holder;
}
