// "Street", the raid level beyond the base, whose air is poisoned: without a
// gas mask the player loses health every ten seconds there. Ground with a
// navigation mesh and a wall, the level controller, the window router and the
// HUD, a zombie, birds' landing spots, money lying in the street for whoever
// walks over it first, and the player at "StreetStart". Ahead of the player,
// "Waypoint3": the spawn zone of the level event that sends a wave of
// zombies, and barrier zone 3, whose "Barrier" beyond it goes once the player
// holds a plank. In the west a wolf patrols the points of "wolf_circle". Route 1's
// zombies come in at "Waypoint2"; loot lies in "ResourcePoints".
// West of "Waypoint3" an angler worm, out of sight of the start, and a barrel
// where its slime flies at a player in the waypoint (its spits break it);
// walls behind the start that show the player's outline while they stand
// between the camera and the player; the camera's preset for this level.
// Route 3's bandit comes in at "Waypoint7" in the north-east and walks west to
// "Waypoint2", well north of the start and of "Waypoint3"; beside "Waypoint6"
// stands the "Crate" its level event unlocks; a wooden chest in the east and
// a tree in the south-east. A few steps west of the start, "ExitToBase" leads
// back to "SampleScene".

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/StaticCharacterManager.h"
#include "game/characters/WaypointManager.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/GameManager.h"

namespace {

// Rows of the sample dictionary.
constexpr int kZombieType = 1;
constexpr int kWolfType = 2;
constexpr int kBarrierZone = 3;
// What the "Crate" by "Waypoint6" holds.
constexpr int kCrateItem = 7;
constexpr int kAnglerWormType = 7;
constexpr int kStreetChest = 2;
// Items of the sample dictionary.
constexpr int kAxe = 2;
constexpr int kBandage = 5;
constexpr int kPlank = 6;
constexpr int kScrap = 92;

}  // namespace

void BuildStreetScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 60.0f, 60.0f);
  level.Wall("House", {6.0f, 0.0f, 4.0f}, {8.0f, 4.0f, 0.5f});
  level.DisappearingWall("Fence", {0.0f, 0.0f, -13.8f}, {3.0f, 3.0f, 0.2f});
  level.DisappearingWall("Shed", {0.0f, 0.0f, -14.6f}, {3.0f, 3.0f, 0.2f});
  GameManager* controller = level.LevelController();
  level.Templates(*controller);
  level.Windows();
  level.Hud();
  level.Money({3.0f, 0.0f, 3.0f}, 25);
  level.Enemy("Zombie", kZombieType, {4.0f, 0.0f, 12.0f});
  level.LandingSpots({-8.0f, 0.0f, 8.0f}, 3);
  level.Waypoint(3, {0.0f, 0.0f, -4.0f}, {6.0f, 3.0f, 6.0f}, kBarrierZone,
                 WaypointManager::kBarrierZone);
  level.Wall("Barrier", {0.0f, 0.0f, 0.5f}, {6.0f, 2.0f, 0.5f});
  level.PatrolCircle("wolf_circle",
                     {{-16.0f, 0.0f, 12.0f}, {-22.0f, 0.0f, 16.0f}, {-14.0f, 0.0f, 20.0f}});
  // The wolf as its route leaves it: patrolling the circle.
  CharacterManager* wolf = level.Enemy("Wolf", kWolfType, {-18.0f, 0.0f, 15.0f});
  wolf->isAnimal = true;
  wolf->isPatrolling = true;
  wolf->patrolCircle = "wolf_circle";
  wolf->actionType = CharacterManager::kMoveToWaypoint;
  // Where route 1's zombies come in, and the other waypoints the rows name.
  level.Waypoint(2, {-6.0f, 0.0f, 14.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(4, {-12.0f, 0.0f, -2.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(6, {12.0f, 0.0f, -8.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(7, {20.0f, 0.0f, 20.0f}, {2.0f, 2.0f, 2.0f});
  level.Crate({14.0f, 0.0f, -10.0f})->itemID = kCrateItem;
  level.Chest("WoodenChest", kStreetChest, {kBandage, kScrap}, {kAxe}, {22.0f, 0.0f, 6.0f});
  // More than the run distance (15) from the crate, so that the button searches beside it.
  level.Tree("Tree", {kPlank}, {26.0f, 0.0f, -24.0f});
  level.SpawnAreas("ResourcePoints", {{8.0f, 0.0f, -4.0f}, {-4.0f, 0.0f, -8.0f}}, 2.0f);
  StaticCharacterManager* worm =
      level.AnglerWorm("AnglerWorm", kAnglerWormType, {-16.0f, 0.0f, -4.0f}, 90.0f);
  // Far enough that the player still runs up the road, near enough to reach "Waypoint3".
  worm->visibility = 17;
  level.Barrel({-8.8f, 0.0f, -4.2f}, 8.0f);
  level.WallCheck();
  level.CameraPreset(3.47f, 1.89f, 0.0f);
  level.Player(*controller, "StreetStart", {0.0f, 0.0f, -12.0f}, 0.0f);
  // A few steps west of the start, the way back to the base.
  level.Exit("ExitToBase", {-5.0f, 0.0f, -12.0f}, {2.0f, 2.0f, 2.0f}, "SampleScene");
}
