// "SampleScene", a new game's first scene: ground with a navigation mesh and a
// wall, the level controller, the window router and the HUD, a zombie, a
// friendly trader, a wooden chest and a tree. The creatures wait for the
// player's HeroEvent Ready.

#include "content/scenes/GameScenes.h"
#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"

namespace {

// Items of the sample dictionary.
constexpr int kAxe = 2;
constexpr int kCannedFood = 4;
constexpr int kBandage = 5;
constexpr int kPlank = 6;

// Rows of the sample dictionary.
constexpr int kZombieType = 1;
constexpr int kTraderType = 3;
constexpr int kTraderCharacter = 4;
constexpr int kWoodenChest = 1;

}  // namespace

void BuildSampleScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  LevelBuilder level(world);
  level.Ground("Ground", {0.0f, 0.0f, 0.0f}, 40.0f, 40.0f);
  level.Wall("Wall", {0.0f, 0.0f, 10.0f}, {10.0f, 3.0f, 0.5f});
  level.LevelController();
  level.Windows();
  level.Hud();

  CharacterManager* zombie = level.Enemy("Zombie", kZombieType, {0.0f, 0.0f, 5.0f});
  zombie->lootDrop.clear();
  auto food = std::make_shared<MetricsTypes::Inventory>();
  food->item_id = kCannedFood;
  food->count = "1";
  zombie->lootDrop.push_back(food);

  level.Friendly("Trader", kTraderType, kTraderCharacter, {-5.0f, 0.0f, -2.0f});
  level.Chest("WoodenChest", kWoodenChest, {kCannedFood, kBandage}, {kAxe}, {5.0f, 0.0f, 0.0f});
  level.Tree("Tree", {kPlank}, {7.0f, 0.0f, 5.0f});
}
