#pragma once

// The characters the level controller spawns, as object templates by
// resource path: the folder "Characters/" followed by the `pic` of their
// Characters row. They are built by LevelBuilder as the characters a scene
// places, with the same editor values:
// - "zombie_1", "zombie_2": creatures of the enemy side (EnemiesTypes row 1)
//   that fight with their hands and see 10 units;
// - "wolf": an animal of the enemy side (row 2), tagged "Animal", whose clip
//   player plays its walk, its meal and its death;
// - "trader": a character of the player's side (row 3, `characterID` 4);
// - "bandit": a human of the enemy side (row 4) who sees 10 units and fights
//   with what the spawner puts in his hand (his row gives him a knife and a
//   helmet).
// The humans carry the animation controllers of LevelBuilder.

namespace engine {
class World;
}

class CharacterManager;

struct CharacterTemplatePaths {
  static constexpr const char* kFolder = "Characters/";
  static constexpr const char* kZombie1 = "Characters/zombie_1";
  static constexpr const char* kZombie2 = "Characters/zombie_2";
  static constexpr const char* kWolf = "Characters/wolf";
  static constexpr const char* kTrader = "Characters/trader";
  static constexpr const char* kBandit = "Characters/bandit";
};

// The EnemiesTypes rows of the sample dictionary the characters are made
// from, and the trader's `characterID`.
struct SampleCharacterRows {
  static constexpr int kZombie = 1;
  static constexpr int kWolf = 2;
  static constexpr int kTrader = 3;
  static constexpr int kTraderCharacter = 4;
  static constexpr int kBandit = 4;
};

// Registers the templates above (again: the same templates).
void RegisterCharacterTemplates(engine::World& world);

// The editor values of a zombie: bare hands, a sight of 10 units, and its hips
// ("mixamorig:Hips", one unit up), where its body is searched.
void ZombieValues(CharacterManager& zombie);
