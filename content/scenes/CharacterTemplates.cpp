/*
 * Registers builders for character templates by resource path, so that characters can be made from
 * a path on demand. Each builder receives the world and parent, has a LevelBuilder construct the
 * character from its sample row, and returns the character's object. Zombies and the bandit get
 * further values on top.
 */
#include "content/scenes/CharacterTemplates.h"

#include <string>

#include "content/scenes/LevelBuilder.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/levels/GameManager.h"

namespace {

constexpr float kZombieSight = 10.0f;

// The template's name: the part of its path after the folder.
std::string Pic(const char* path) {
  // Only the folder's length is used, so the path must begin with kFolder. A path shorter than
  // that makes substr throw.
  return std::string(path).substr(std::string(CharacterTemplatePaths::kFolder).size());
}

engine::GameObject* Zombie(engine::World& world, engine::GameObject* parent, const char* path) {
  CharacterManager* zombie =
      LevelBuilder(world).Enemy(Pic(path), SampleCharacterRows::kZombie, {}, parent);
  ZombieValues(*zombie);
  return zombie->gameObject();
}

}  // namespace

// Call it once per zombie, because each call adds another hips child.
void ZombieValues(CharacterManager& zombie) {
  zombie.weaponType = CharacterManager::kBareHands;
  zombie.visibility = kZombieSight;
  // The bone a fallen zombie is searched at.
  engine::GameObject* hips = zombie.world().CreateObject(GameManager::kHips, zombie.gameObject());
  // The position is local, so the hips keep this offset from the zombie's origin wherever it
  // moves.
  hips->transform()->SetLocalPosition(engine::kUp);
}

void RegisterCharacterTemplates(engine::World& world) {
  engine::Resources& resources = world.resources();
  for (const char* path : {CharacterTemplatePaths::kZombie1, CharacterTemplatePaths::kZombie2})
    resources.RegisterTemplate(path, [path](engine::World& w, engine::GameObject* parent) {
      // The path is captured by value because the loop variable is gone by the time the builder
      // runs.
      return Zombie(w, parent, path);
    });
  resources.RegisterTemplate(
      CharacterTemplatePaths::kWolf, [](engine::World& w, engine::GameObject* parent) {
        return LevelBuilder(w)
            .Animal(Pic(CharacterTemplatePaths::kWolf), SampleCharacterRows::kWolf, {}, parent)
            ->gameObject();
      });
  resources.RegisterTemplate(
      CharacterTemplatePaths::kBandit, [](engine::World& w, engine::GameObject* parent) {
        CharacterManager* bandit = LevelBuilder(w).Enemy(Pic(CharacterTemplatePaths::kBandit),
                                                         SampleCharacterRows::kBandit, {}, parent);
        // The bandit shares the zombies' sight but skips ZombieValues, so neither bare hands nor
        // the hips child is set here.
        bandit->visibility = kZombieSight;
        return bandit->gameObject();
      });
  resources.RegisterTemplate(
      CharacterTemplatePaths::kTrader, [](engine::World& w, engine::GameObject* parent) {
        return LevelBuilder(w)
            .Friendly(Pic(CharacterTemplatePaths::kTrader), SampleCharacterRows::kTrader,
                      SampleCharacterRows::kTraderCharacter, {}, parent)
            ->gameObject();
      });
}
