// The story levels with staged scenes the game ships with.
//
// "MedicineAria": the medical level. The player comes in at "MedicalStart"
// (main scenarios 14 to 16) facing north toward "Waypoint17", the post of a
// machine gun; stepping into it during scenario 14 mans the gun. North of the
// gun, beyond a zombie's sight of the post, the zombies of enemy route 4 walk
// from "Waypoint19" in the west across the gun's field of fire to
// "Waypoint18" in the east: the first of them gets there a while after the
// player has manned the gun, and any that does loses the game. Between the
// start and the post stand the medical gates (a blocking box, a closed and an
// open look), shown as the story left them, and the railing.
//
// "Street-part3": the tram ride. The player comes in at "TramStart" (main
// scenario 28) beside the tram; when the scenario begins, the tram's camera
// takes over and the handle in the bottom-right corner of the screen drives
// the tram along its track, the truck standing by. Stopped inside the window
// near the end, the ride puts the player at "Waypoint48".

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/characters/WaypointManager.h"
#include "game/levels/EventsProcessor.h"
#include "game/levels/GameManager.h"

namespace {

// A solid box with a renderer, or only a look without a collider.
engine::GameObject* Look(engine::World& world, const std::string& name,
                         const engine::Vector3& position) {
  engine::GameObject* look = world.CreateObject(name);
  look->transform()->SetPosition(position);
  look->AddComponent<engine::MeshRenderer>();
  return look;
}

}  // namespace

void BuildMedicineAriaScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 60.0f, 60.0f);
  GameManager* controller = level.LevelController();
  level.Templates(*controller);
  level.Windows();
  level.Hud();
  EventsProcessor* set = level.StagedScenes(false);
  level.MachineGun(*set, {0.0f, 1.3f, -7.0f}, 0.0f);
  set->introCamera = level.StagedSceneCamera("IntroCamera", {0.0f, 6.0f, -16.0f}, 0.0f);
  // The gates between the start and the post, and the railing beside them.
  engine::GameObject* gates =
      level.Wall("MedicalGatesCollider", {6.0f, 0.0f, -11.0f}, {4.0f, 3.0f, 0.5f});
  set->medicalGatesCollider = gates;
  set->medicalGatesBefore = Look(world, "MedicalGatesBefore", {6.0f, 1.5f, -11.0f});
  engine::GameObject* open = Look(world, "MedicalGatesAfter", {8.5f, 1.5f, -11.0f});
  open->SetActive(false);
  set->medicalGatesAfter = open;
  set->medicalPerila = level.Wall("medicalPerila", {-6.0f, 0.0f, -10.0f}, {6.0f, 1.0f, 0.2f});
  // The post, and the zombies' way across the field of fire, 12 units ahead of it.
  level.Waypoint(17, {0.0f, 0.0f, -8.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(19, {-20.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(18, {20.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
  level.Player(*controller, "MedicalStart", {0.0f, 0.0f, -14.0f}, 0.0f);
}

void BuildStreetPart3Scene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 40.0f, 120.0f);
  GameManager* controller = level.LevelController();
  level.Templates(*controller);
  level.Windows();
  level.Hud();
  // Active from the start: the ride needs the handle at once.
  EventsProcessor* set = level.StagedScenes(true);
  level.Tram(*set, {3.0f, 0.0f, -40.0f});
  engine::GameObject* truck = Look(world, "truck", {-4.0f, 1.0f, -30.0f});
  truck->SetActive(false);
  set->truck = truck;
  // The cars along the track that the ride shows.
  struct Car {
    const char* name;
    float z;
  };
  for (const Car& car : {Car{"TramCar1", -10.0f}, Car{"TramCar2", 10.0f}})
    set->extraItems.push_back(level.Wall(car.name, {8.0f, 0.0f, car.z}, {2.0f, 1.5f, 4.0f}));
  level.Waypoint(48, {0.0f, 0.0f, 44.0f}, {3.0f, 2.0f, 3.0f});
  level.Player(*controller, "TramStart", {0.0f, 0.0f, -42.0f}, 0.0f);
}
