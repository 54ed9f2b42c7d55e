// "SampleScene", a new game's first scene: ground with a navigation mesh and a
// wall, and south of it an open field; the level controller, the window
// router and the HUD; a zombie, a friendly trader, a wooden chest and a tree,
// a reloading supply box and a note;
// birds' landing spots; and the player at "StartPoint", facing south toward
// the field. The creatures wait for the player's HeroEvent Ready, which its
// body raises a second after the scene comes.
//
// Base 1 is fenced off from the field to the south: the way out passes its
// Base gate, then its Raid gate. Inside stand the door of the base's house
// and a broken bridge that wants planks and nails, far enough from every
// enemy for a search beside it; a new game's kit holds enough for the nails
// but not for the planks. Under "Windows" wait the bridge restore window,
// the leave-base warning and the research window. The story's waypoints: Waypoint1 inside the Base
// gate, where the trader (from Waypoint5) meets the player, and one waypoint
// for each zone of the base, of the zone's type; the waypoints of the shop
// (8) and the campfire (9); the base's bed (Waypoint10) in the north-east,
// and the "Buildings" holder with the built and ruined models of the
// workshop, the shop and the campfire. The manifest's planks lie on the way
// from the start to the gates. Far down the field "ExitToStreet" leads to
// "Street"; "BaseReturn", outside the Raid gate, is where the player comes
// back from there.

#include <string>

#include "content/scenes/BaseWindows.h"
#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LootObjects.h"
#include "content/scenes/ResearchWindowBuilder.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

// Items of the sample dictionary.
constexpr int kAxe = 2;
constexpr int kCannedFood = 4;
constexpr int kBandage = 5;
// The supply box refills two minutes after a search, which takes 5 s; the
// note by the house shows the trader's greeting.
constexpr int kSupplyBoxReload = 120;
constexpr int kSupplyBoxOpenTime = 5;
constexpr int kNotePopup = 5;
constexpr int kPlank = 6;
constexpr int kNails = 7;

// Rows of the sample dictionary.
constexpr int kWoodenChest = 1;
constexpr int kBase = 1;
// The story's waypoints and zones of the base (OnLevelZone rows and their types).
constexpr int kGateWaypoint = 1;
constexpr int kTraderWaypoint = 2;
constexpr int kTraderStart = 5;
constexpr int kWorkshopWaypoint = 7;
constexpr int kShopWaypoint = 8;
constexpr int kCampfireWaypoint = 9;
constexpr int kBedWaypoint = 10;
constexpr int kWorkshopZone = 1;
constexpr int kShopZone = 4;
constexpr int kCampfireZone = 5;
constexpr int kWorkshopBuilding = 1;
constexpr int kCampfireBuilding = 7;
constexpr int kTraderZone = 2;
constexpr int kBuildingZone = 1;
constexpr int kCharacterZone = 2;

// Where the base's gates stand across the way out (west of the middle, where
// the path from the start runs south), and how wide the way is.
constexpr float kWayX = -12.0f;
constexpr float kWayWidth = 4.0f;
constexpr float kBaseGateZ = -16.0f;
constexpr float kRaidGateZ = -19.0f;
constexpr float kStreetExitZ = -50.0f;

// A fence across the ground at `z`, from one edge to the other, open where the way runs.
void Fence(LevelBuilder& level, const std::string& name, float z) {
  constexpr float kEdge = 20.0f;
  const float west = kWayX - kWayWidth * 0.5f;
  const float east = kWayX + kWayWidth * 0.5f;
  level.Wall(name + "West", {(west - kEdge) * 0.5f, 0.0f, z}, {west + kEdge, 3.0f, 0.5f});
  level.Wall(name + "East", {(east + kEdge) * 0.5f, 0.0f, z}, {kEdge - east, 3.0f, 0.5f});
}

}  // namespace

void BuildSampleScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 40.0f, 40.0f);
  level.Ground("Field", {0.0f, 0.0f, -40.0f}, 40.0f, 40.0f);
  // Between "StartPoint" in the north-west and the zombie: the zombie sees
  // the player only once it comes out past the wall's east end.
  level.Wall("Wall", {-4.0f, 0.0f, 10.0f}, {12.0f, 3.0f, 0.5f});
  GameManager* controller = level.LevelController();
  level.Templates(*controller);
  // The manifest's planks lie on the way south from the start, more than the
  // run distance (15) from every enemy, so that the button searches beside them.
  level.SpawnAreas("ResourcePoints", {{-12.5f, 0.0f, -8.0f}}, 1.0f);
  WindowProcessor* router = level.Windows();
  BuildBaseWindows(*router);
  BuildResearchWindow(*router);
  level.Hud();
  level.LandingSpots({-14.0f, 0.0f, -12.0f}, 4);
  level.Player(*controller, "StartPoint", {-12.0f, 0.0f, 12.0f}, 180.0f);

  CharacterManager* zombie =
      level.Enemy("Zombie", SampleCharacterRows::kZombie, {0.0f, 0.0f, 5.0f});
  ZombieValues(*zombie);
  zombie->lootDrop.clear();
  auto food = std::make_shared<MetricsTypes::Inventory>();
  food->item_id = kCannedFood;
  food->count = "1";
  zombie->lootDrop.push_back(food);

  level.Friendly("Trader", SampleCharacterRows::kTrader, SampleCharacterRows::kTraderCharacter,
                 {-5.0f, 0.0f, -2.0f});
  // The story's waypoints: the gate where the trader meets the player, the
  // trader's start, and one waypoint for each zone of the base, of the zone's type.
  level.Waypoint(kGateWaypoint, {kWayX, 0.0f, kBaseGateZ + 3.0f}, {3.0f, 2.0f, 3.0f});
  level.Waypoint(kTraderStart, {-5.0f, 0.0f, -2.0f}, {2.0f, 2.0f, 2.0f});
  level.Waypoint(kWorkshopWaypoint, {-3.0f, 0.0f, 6.0f}, {3.0f, 2.0f, 3.0f}, kWorkshopZone,
                 kBuildingZone);
  level.Waypoint(kTraderWaypoint, {-5.0f, 0.0f, -5.0f}, {3.0f, 2.0f, 3.0f}, kTraderZone,
                 kCharacterZone);
  level.Waypoint(kShopWaypoint, {4.0f, 0.0f, -10.0f}, {2.0f, 2.0f, 2.0f}, kShopZone, kBuildingZone);
  level.Waypoint(kCampfireWaypoint, {10.0f, 0.0f, -6.0f}, {2.0f, 2.0f, 2.0f}, kCampfireZone,
                 kBuildingZone);
  level.Bed(kBedWaypoint, kBase, {16.0f, 0.0f, 16.0f});
  engine::GameObject* buildings = level.Buildings({{"Workshop", {-3.0f, 0.0f, 8.0f}},
                                                   {"WorkshopRuined", {-3.0f, 0.0f, 8.0f}},
                                                   {"Shop", {4.0f, 0.0f, -12.5f}},
                                                   {"ShopRuined", {4.0f, 0.0f, -12.5f}},
                                                   {"Campfire", {10.0f, 0.0f, -8.5f}},
                                                   {"CampfireRuined", {10.0f, 0.0f, -8.5f}}});
  // The pictures over the workshop and the campfire while their units wait.
  level.ProductionIndicator(buildings->Find("Workshop"), kWorkshopBuilding);
  level.ProductionIndicator(buildings->Find("Campfire"), kCampfireBuilding);
  level.Chest("WoodenChest", kWoodenChest, {kCannedFood, kBandage}, {kAxe}, {5.0f, 0.0f, 0.0f});
  level.Tree("Tree", {kPlank}, {7.0f, 0.0f, 5.0f});
  // West of the way south, more than the run distance (15) from the zombie
  // and the wooden chest, so that the button searches beside it.
  LootObjects loot(world);
  loot.Chest("SupplyBox", {kCannedFood, kBandage}, kSupplyBoxReload, kSupplyBoxOpenTime,
             {-16.0f, 0.0f, -2.0f});
  loot.Note("Note", kNotePopup, {-9.0f, 0.0f, 8.0f});

  Fence(level, "BaseFence", kBaseGateZ);
  Fence(level, "RaidFence", kRaidGateZ);
  level.Gate("BaseGate", BaseGateHandler::GateType::Base, kBase, {kWayX, 0.0f, kBaseGateZ},
             kWayWidth);
  level.Gate("RaidGate", BaseGateHandler::GateType::Raid, kBase, {kWayX, 0.0f, kRaidGateZ},
             kWayWidth);
  level.Door("HouseDoor", {-8.0f, 0.0f, 4.0f}, 1.2f);
  // Far down the field the way leads on to "Street"; who comes back from there
  // stands just outside the Raid gate.
  level.Exit("ExitToStreet", {kWayX, 0.0f, kStreetExitZ}, {6.0f, 2.0f, 1.0f}, "Street");
  world.CreateObject("BaseReturn")->transform()->SetPosition({kWayX, 0.0f, kRaidGateZ - 4.0f});
  level.Bridge("Bridge", {16.0f, 0.0f, -14.0f},
               {{.itemID = kPlank, .amount = 2}, {.itemID = kNails, .amount = 1}});
}
