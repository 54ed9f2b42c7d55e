#pragma once

// LevelBuilder: what the builders of the level scenes make their scenes of,
// with the fields a scene editor would set: walkable ground and walls (the
// navigation mesh is built from them), the level controller with the level
// templates, the window router, the HUD, and the characters, chests and trees
// with their colliders, bodies, agents, animation controllers and tuning. A
// creature's hit points, attack, experience and money come from its
// EnemiesTypes row when the dictionary is open. New kinds of level furniture
// belong here, so every level scene is built the same way.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class CharacterManager;
class GameManager;
class Odin;
class WindowProcessor;

class LevelBuilder {
 public:
  explicit LevelBuilder(engine::World& world) : world_(world) {}

  // Walkable ground whose top lies at the height of `center`.
  engine::GameObject* Ground(const std::string& name, const engine::Vector3& center, float width,
                             float depth);
  // A solid box standing on the ground at `position`, turned by `yaw` degrees.
  engine::GameObject* Wall(const std::string& name, const engine::Vector3& position,
                           const engine::Vector3& size, float yaw = 0.0f);

  // "GameManager", tagged so, with the level templates.
  GameManager* LevelController();
  // "Windows" with the window router and its inactive "InventoryWindow".
  WindowProcessor* Windows();
  // "GUI Layer" with the HUD.
  Odin* Hud();

  // A creature of the enemy side: tag and layer "Enemy".
  CharacterManager* Enemy(const std::string& name, int enemyTypeID,
                          const engine::Vector3& position);
  // A character of the player's side: tag and layer "Character", its hit
  // points kept in its CharactersPermanentHP row (made with full hit points).
  CharacterManager* Friendly(const std::string& name, int enemyTypeID, int characterID,
                             const engine::Vector3& position);
  // A breakable wooden chest, ready (tag "Enemy") until its stored state says otherwise.
  CharacterManager* Chest(const std::string& name, int characterID, std::vector<int> prizes,
                          std::vector<int> openedBy, const engine::Vector3& position);
  // A choppable tree.
  CharacterManager* Tree(const std::string& name, std::vector<int> prizes,
                         const engine::Vector3& position);

  // The animation controllers of the creatures, the friendlies and the chests.
  static std::shared_ptr<const engine::AnimatorController> CreatureController();
  static std::shared_ptr<const engine::AnimatorController> FriendlyController();
  static std::shared_ptr<const engine::AnimatorController> ChestController();

 private:
  CharacterManager* Character(const std::string& name, const char* tagAndLayer,
                              const engine::Vector3& position,
                              std::shared_ptr<const engine::AnimatorController> controller);
  void TakeTypeRow(CharacterManager& character, int enemyTypeID);
  void KeepFriendlyHP(CharacterManager& character);

  engine::World& world_;
};
