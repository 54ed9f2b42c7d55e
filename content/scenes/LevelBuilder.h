#pragma once

// LevelBuilder: what the builders of the level scenes make their scenes of,
// with the fields a scene editor would set: walkable ground and walls (the
// navigation mesh is built from them), the level controller with the level
// templates, the window router, the HUD, the birds' landing spots, the
// player placed at its start object, and the characters, chests and trees
// with their colliders, bodies, agents, animation controllers and tuning. A
// creature's hit points, attack, experience and money come from its
// EnemiesTypes row when the dictionary is open. The furniture: the gates of a
// base, doors, restorable bridges, money on the ground, waypoints and patrol
// circles. New kinds of level
// furniture belong here, so every level scene is built the same way.
//
// The player template is built here too (the template registry registers
// it): a root "Player" holding the body "PlayerMain" and, next to it, the
// camera object "ThirdPersonCamera". The body (tag and layer "Player")
// carries a capsule, a kinematic body that the movement controller moves over
// the ground, the animator, the input handler and the controller, the bird
// scarer, an outline and PlayerManager. Under it: the model groups tagged
// "Boots", "Hat", "Armor", "Mask", "Backpack" and "RightHand", one model per
// item named after the item's Equipment pic (each weapon with a
// "MuzzlePoint" child and a collision shape that is off until the weapon is
// thrown), and the punch collision object "LeftHand" tagged
// "PlayerPunchCollider". The camera object is tagged "MainCamera" and carries
// the camera rig, the camera and the audio listener.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"
#include "game/events/BridgeComponents.h"
#include "game/levels/BaseGateHandler.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BarrelCharacterManager;
class BridgeManager;
class CameraPresetHandler;
class CharacterManager;
class CheckForWallVisibility;
class CheckProductionCompletion;
class CollectableMoneyHandler;
class CollectableResourceHandler;
class DoorHandler;
class EventsProcessor;
class ExitZone;
class WaypointManager;
class GameManager;
class Odin;
class StaticCharacterManager;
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
  // "Windows", a canvas over the screen, with the window router, the
  // inactive item windows (ItemWindowsBuilder) and the inactive
  // "GameOverWindow". Under `parent`, or at the root without one.
  WindowProcessor* Windows(engine::GameObject* parent = nullptr);
  // "GUI Layer", a canvas over the screen, with the HUD, and under it
  // "Profile" with the vitals panel and the action buttons (ActionButtons).
  Odin* Hud();
  // Where the action buttons stand: their size, and their centre's distance
  // left of and above the bottom-right corner of the screen, in pixels.
  static constexpr float kAttackButtonSize = 240.0f;
  static constexpr engine::Vector2 kAttackButtonFromCorner{200.0f, 200.0f};
  static constexpr float kThrowButtonSize = 160.0f;
  static constexpr engine::Vector2 kThrowButtonFromCorner{200.0f, 460.0f};
  // "Landing Spots": a flock's landing-spot controller with `spots` spots in a
  // row along x from `position`, a unit apart.
  engine::GameObject* LandingSpots(const engine::Vector3& position, int spots);
  // The start object `startName` at `position`, facing `yaw` degrees, and the
  // level controller's player template, which stands there, its camera rig
  // looking the same way; the controller creates the player at its start.
  void Player(GameManager& level, const std::string& startName, const engine::Vector3& position,
              float yaw);
  // The player template under `parent` (or as a root).
  engine::GameObject* PlayerTemplate(engine::GameObject* parent);

  // A creature of the enemy side: tag and layer "Enemy". Under `parent`, or
  // at the root without one.
  CharacterManager* Enemy(const std::string& name, int enemyTypeID, const engine::Vector3& position,
                          engine::GameObject* parent = nullptr);
  // An animal of the enemy side: tag "Animal", layer "Enemy", and a clip
  // player with "Arm_cock|idle", "Arm_cock|Walk_fast", "Arm_cock|eat" and
  // "Arm_cock|dead" (which ends with Died) in place of an animation controller.
  CharacterManager* Animal(const std::string& name, int enemyTypeID,
                           const engine::Vector3& position, engine::GameObject* parent = nullptr);
  // A character of the player's side: tag and layer "Character", its hit
  // points kept in its CharactersPermanentHP row (made with full hit points).
  CharacterManager* Friendly(const std::string& name, int enemyTypeID, int characterID,
                             const engine::Vector3& position, engine::GameObject* parent = nullptr);
  // An angler worm of the enemy side facing `yaw` degrees, with its two head
  // bones, its attacks (each spitting from its head, 1 or 2) and deaths.
  StaticCharacterManager* AnglerWorm(const std::string& name, int enemyTypeID,
                                     const engine::Vector3& position, float yaw);
  // An explosive barrel named and tagged "Barrel" (its name tells the level
  // which barrel blew), with `hp` hit points, on the layer "Enemy": shots hit
  // it, sight lines pass.
  BarrelCharacterManager* Barrel(const engine::Vector3& position, float hp);
  // A breakable wooden chest, ready (tag "Enemy") until its stored state says otherwise.
  CharacterManager* Chest(const std::string& name, int characterID, std::vector<int> prizes,
                          std::vector<int> openedBy, const engine::Vector3& position);
  // A choppable tree.
  CharacterManager* Tree(const std::string& name, std::vector<int> prizes,
                         const engine::Vector3& position);

  // A gate of the base `baseID` standing across the way at `position`, facing
  // along z: a box `width` wide and 3 m high with its effects "GatewayEffect"
  // and "GatewayEffect2". The Base gate makes itself a trigger.
  BaseGateHandler* Gate(const std::string& name, BaseGateHandler::GateType type, int baseID,
                        const engine::Vector3& position, float width);
  // A door's trigger, `width` wide and 2.2 m high, standing at `position`.
  DoorHandler* Door(const std::string& name, const engine::Vector3& position, float width);
  // A broken bridge tagged "Bridge": its renderer, its outline, the hidden
  // child "Completed", and the two materials it needs.
  BridgeManager* Bridge(const std::string& name, const engine::Vector3& position,
                        std::vector<BridgeComponents> materials);
  // An exit to `nextScene`: a box trigger of `size` standing on the ground at `position`.
  ExitZone* Exit(const std::string& name, const engine::Vector3& position,
                 const engine::Vector3& size, const std::string& nextScene);
  // A wall on the layer "isDisappearing", shown by its renderer: when it
  // stands between the camera and the player, the player's outline shows.
  engine::GameObject* DisappearingWall(const std::string& name, const engine::Vector3& position,
                                       const engine::Vector3& size, float yaw = 0.0f);
  // "WallCheck": the player's outline behind those walls. Build it before
  // the player, which hands it the body and the camera.
  CheckForWallVisibility* WallCheck();
  // "CameraPreset": this level's distance, height and side offset of the player's camera.
  CameraPresetHandler* CameraPreset(float distance, float height, float rightOffset);
  // Money on the ground: the level's money template holding `amount`.
  CollectableMoneyHandler* Money(const engine::Vector3& position, int amount);
  // "Waypoint<number>" standing on the ground at `position`: tagged
  // "Waypoint", on the layer "Waypoints", a box trigger of `size` and a
  // renderer whose area matches it (where route characters end their legs);
  // for the OnLevelZone row `zonePointID` of zone point type `zonePointType`
  // (0: none). Keep it on walkable ground: a leg's end drawn off the mesh is
  // never reached.
  WaypointManager* Waypoint(int number, const engine::Vector3& position,
                            const engine::Vector3& size, int zonePointID = 0,
                            int zonePointType = 0);
  // A sleeping spot of the base `baseID`: "Waypoint<number>" whose zone point
  // is a bed (LevelBuilderRaid.cpp, with the crate and the buildings).
  WaypointManager* Bed(int number, int baseID, const engine::Vector3& position);
  // "Crate": a box the player may search once a level event unlocks it, with
  // its outline off and its resource handler.
  CollectableResourceHandler* Crate(const engine::Vector3& position);
  // The holder "Buildings", tagged so, with one model per name at its place,
  // each a renderer without a collider; the level controller shows the built
  // or the ruined one of each building.
  engine::GameObject* Buildings(
      std::initializer_list<std::pair<const char*, engine::Vector3>> models);
  // The picture over a building model while its finished units wait
  // (LevelBuilderProduction.cpp): "ProductionIndicator" above the model, with
  // its renderer and the pictures "FrontSprite" and "BackSprite".
  CheckProductionCompletion* ProductionIndicator(engine::GameObject* model, int buildingID);
  // A patrol circle: `name` holding one child per point on the ground.
  engine::GameObject* PatrolCircle(const std::string& name,
                                   std::initializer_list<engine::Vector3> points);

  // A holder `name` of spawn areas ("ResourcePoints", a patrol circle): one
  // child per centre, each with a renderer `size` wide.
  engine::GameObject* SpawnAreas(const std::string& name,
                                 std::initializer_list<engine::Vector3> centres, float size);
  // The level controller's inactive template holders: "Characters", one
  // character per Characters pic of the sample dictionary, each with its
  // equipment holders "Hat", "Armor", "Mask", "Backpack" and "RightHand"
  // holding hidden models by Equipment pic; "Resources", one loot object per
  // Equipment pic.
  void Templates(GameManager& level);

  // ---- staged scenes (LevelBuilderStaging.cpp)
  // "EventsProcessor", the level's staged scenes, after its "ScreenSwipe" holder
  // (active when `swipeActive`; its per-frame step comes first). The HUD's
  // attack and throw buttons are its on-screen controls: build the HUD first.
  EventsProcessor* StagedScenes(bool swipeActive);
  // A camera object `name` at `position` looking `yaw` degrees, off.
  engine::GameObject* StagedSceneCamera(const std::string& name, const engine::Vector3& position,
                                        float yaw);
  // The machine gun "Machinegun" on its stand at `position`, facing `yaw`
  // degrees: its camera behind it, the blocker "BlockMachinegun" (off), the
  // zombie counter under "GUI Layer" and the level's bullet template.
  void MachineGun(EventsProcessor& set, const engine::Vector3& position, float yaw);
  // The tram "train" at `position`: its animator holds one non-looping state "tram_move" of 20 s
  // that a scene editor would have filled with the ride; its camera, and the handle "tramHandle"
  // under "GUI Layer". Headless, the animator moves nothing.
  void Tram(EventsProcessor& set, const engine::Vector3& position);

  // The animation controllers of the creatures, the friendlies and the chests.
  static std::shared_ptr<const engine::AnimatorController> CreatureController();
  static std::shared_ptr<const engine::AnimatorController> FriendlyController();
  static std::shared_ptr<const engine::AnimatorController> ChestController();
  static std::shared_ptr<const engine::AnimatorController> AnglerWormController();
  // The player's body. Layer 0 holds the moves of the whole body: the swings
  // (each landing with MeleeAttackDamage and ending with MeleeAttackEnded),
  // the throw (Throwing, then MeleeAttackEnded), the footsteps of the walk,
  // the level-up, the hit reactions and the death. Layer 1 holds the shots
  // and reloads of the arms; the held rifle fires while "isFiring" and
  // "RifleEquipped" are on. Every state carries the hit hook, which frees
  // the next attack when a reload ends and the player when a hit reaction does.
  static std::shared_ptr<const engine::AnimatorController> PlayerController();

 private:
  // Without a controller the character gets a clip player instead.
  template <class T = CharacterManager>
  T* Character(const std::string& name, const char* tagAndLayer, const engine::Vector3& position,
               std::shared_ptr<const engine::AnimatorController> controller,
               engine::GameObject* parent);
  void Pieces(engine::GameObject* body);
  void TakeTypeRow(CharacterManager& character, int enemyTypeID);
  void KeepFriendlyHP(CharacterManager& character);
  // A group of models under the body, tagged `tag`, one child per name.
  engine::GameObject* ModelGroup(engine::GameObject* body, const char* tag,
                                 std::initializer_list<const char*> models);
  void Weapons(engine::GameObject* hand);
  // Under the HUD: "AttackButton", whose children "Ring" (the search ring)
  // and "Icon" show its face, with the fist and search sprites; and
  // "ThrowButton", whose click opens and closes the inventory window.
  void ActionButtons(engine::GameObject* hud);

  engine::World& world_;
};
