/*
 * Fills a world's resources with recipes for objects, each stored under a path, and with the
 * sprites that go with them. A recipe is a function that receives a world and a parent, creates
 * the object with its components and returns it, so callers need only the path. Effect and
 * Projectile hold the shared parts of the simple recipes, while larger families are added by their
 * own registration functions. The number animation and the trail material are made once per
 * registration and shared by all objects built from it. A shot looks up its impact and blood
 * recipes by path when it is built, so those entries must be present by then.
 */
#include "content/scenes/LevelTemplateRegistry.h"

#include <memory>
#include <string>

#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/HudLayout.h"
#include "content/scenes/InventoryTemplates.h"
#include "content/scenes/ItemWindowsBuilder.h"
#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LootObjects.h"
#include "content/scenes/ResearchWindowBuilder.h"
#include "content/scenes/RouterTemplates.h"
#include "content/scenes/SleepWindowTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel3D.h"
#include "game/characters/Bullet.h"
#include "game/characters/DamageIndicatorPositionUpdate.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/levels/CollectableMoneyHandler.h"

namespace {

// The layer of everything that does not block: waypoints, pickups, shots.
constexpr const char* kNonBlockingLayer = "Waypoints";
// Pixels of the action button's sprites.
constexpr int kActionIconSize = 200;

// The pop of a floating number, slowed for experience numbers through "SpeedMultiplier".
std::shared_ptr<engine::AnimatorController> NumberPop() {
  // Each call makes a new controller; RegisterLevelTemplates calls it once and shares the result
  // among all damage numbers.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "DamageNumber";
  controller->parameters = {{"SpeedMultiplier", engine::AnimatorParameterType::Float, 1, 0, false}};
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  engine::AnimatorState pop;
  pop.name = "Pop";
  pop.clip.name = "Pop";
  pop.clip.length = 0.5f;
  // The parameter scales the playback speed: at 1 the pop lasts its 0.5 seconds, at 0.5 it takes a
  // full second. The name must match the entry in `parameters` above.
  pop.speedParameter = "SpeedMultiplier";
  layer.states.push_back(pop);
  controller->layers.push_back(layer);
  return controller;
}

// A one-shot effect that removes itself after `lifetime` seconds.
engine::TemplateBuilder Effect(std::string name, float lifetime) {
  // Name and lifetime are captured by value because the returned function runs long after this
  // call has ended; references would dangle.
  return [name, lifetime](engine::World& world, engine::GameObject* parent) {
    engine::GameObject* effect = world.CreateObject(name, parent);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = lifetime;
    // The countdown starts as soon as the effect is built, and it equals the particle duration.
    // Muzzle is therefore gone after 0.1 seconds and GoreExplosion after 3, with no clean-up by
    // the caller.
    world.Destroy(effect, lifetime);
    return effect;
  };
}

// A shot that flies where its shooter moves it and hits what it passes through.
ExplodingProjectile* Projectile(engine::World& world, engine::GameObject* parent,
                                const std::string& name, float radius) {
  // Common base of Bullet and SlimeBullet. It returns the component rather than the object, so the
  // callers go through gameObject() to add more parts or to return the object.
  engine::GameObject* made = world.CreateObject(name, parent);
  made->SetLayer(ExplodingProjectile::kIgnoredLayer);
  made->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  auto* body = made->AddComponent<engine::Rigidbody>();
  // A kinematic body is not pushed by forces or collisions, so the shot keeps to the path it is
  // given. Gravity is off for the same reason.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* shot = made->AddComponent<ExplodingProjectile>();
  // Both recipes are fetched anew for each shot through the world that builds it, not captured at
  // registration.
  shot->impactPrefab = world.resources().LoadTemplate(LevelTemplatePaths::kImpact);
  shot->bloodPrefab = world.resources().LoadTemplate(LevelTemplatePaths::kBlood);
  return shot;
}

}  // namespace

// Must run before anything loads one of these paths, for example LevelBuilder::MachineGun with the
// bullet or LootObjects::Windows with its sprites. The recipes use the world passed to them when
// they run, not the `world` given here.
void RegisterLevelTemplates(engine::World& world) {
  engine::Resources& resources = world.resources();
  std::shared_ptr<const engine::AnimatorController> pop = NumberPop();

  resources.RegisterTemplate(
      LevelTemplatePaths::kDamageNumber, [pop](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* number = w.CreateObject("DamageNumber", parent);
        // Label and animator sit on a child, while DamageIndicatorPositionUpdate sits on the
        // parent. The pop and that component therefore work on different objects and do not
        // overwrite each other's transform.
        engine::GameObject* text = w.CreateObject("Text", number);
        auto* label = text->AddComponent<engine::TextLabel3D>();
        label->faceColor = engine::Color::Red();
        text->AddComponent<engine::Animator>()->SetController(pop);
        // The component receives the label directly, so it need not search for the child by name.
        number->AddComponent<DamageIndicatorPositionUpdate>()->damage = label;
        return number;
      });
  resources.RegisterTemplate(LevelTemplatePaths::kBlood, Effect("Blood", 1.5f));
  resources.RegisterTemplate(LevelTemplatePaths::kGoreExplosion, Effect("GoreExplosion", 3.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kImpact, Effect("Impact", 1.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kMuzzle, Effect("Muzzle", 0.1f));
  resources.RegisterTemplate(LevelTemplatePaths::kBulletShell, Effect("BulletShell", 2.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kLevelUp, Effect("LevelUp", 3.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kGrenadeExplosion,
                             Effect("GrenadeExplosion", 2.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kGrenadeExplosionHit,
                             Effect("GrenadeExplosionHit", 1.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kPlayer,
                             [](engine::World& w, engine::GameObject* parent) {
                               // A short-lived LevelBuilder is made around the building world for
                               // each player; only the object it creates remains.
                               return LevelBuilder(w).PlayerTemplate(parent);
                             });
  resources.RegisterTemplate(LevelTemplatePaths::kLowHP,
                             [](engine::World& w, engine::GameObject* parent) {
                               // Not made with Effect, because the marker has no set lifetime:
                               // nothing here destroys it, so it stays until other code removes
                               // it.
                               engine::GameObject* marker = w.CreateObject("LowHP", parent);
                               marker->AddComponent<engine::ParticleSystem>();
                               return marker;
                             });
  resources.RegisterTemplate(
      LevelTemplatePaths::kCollectableMoney, [](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* money = w.CreateObject("CollectableMoney", parent);
        money->SetLayer(std::string_view(kNonBlockingLayer));
        auto* trigger = money->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.6f);
        // As a trigger the money reports contact without stopping anyone, so characters can walk
        // through it. The radius of 0.6 is how near they must come.
        trigger->SetIsTrigger(true);
        money->AddComponent<CollectableMoneyHandler>();
        return money;
      });
  resources.RegisterTemplate(LevelTemplatePaths::kBarrelExplosion, Effect("BarrelExplosion", 2.0f));
  resources.RegisterTemplate(LevelTemplatePaths::kExplosionWave, Effect("ExplosionWave", 2.0f));
  // The glowing markers on the waypoints the story points to; the level controller removes them.
  for (const char* aura : {LevelTemplatePaths::kWaypointAura, LevelTemplatePaths::kZonePointAura})
    resources.RegisterTemplate(aura, [aura](engine::World& w, engine::GameObject* parent) {
      // The object is named after its path without the first eight characters:
      // "Effects/WaypointAura" gives "WaypointAura". A path added to this loop must begin with the
      // same prefix, or its name is cut in the wrong place.
      engine::GameObject* made =
          w.CreateObject(std::string(aura).substr(std::string("Effects/").size()), parent);
      made->AddComponent<engine::ParticleSystem>();
      return made;
    });
  // One material serves all bullets, so a change to it at run time shows on every trail.
  std::shared_ptr<engine::Material> trail = engine::Material::Create("Trail");
  resources.RegisterTemplate(
      LevelTemplatePaths::kBullet, [trail](engine::World& w, engine::GameObject* parent) {
        // The radius is small, 0.05, and the Bullet component is added on top of the shared shot.
        ExplodingProjectile* shot = Projectile(w, parent, "Bullet", 0.05f);
        shot->gameObject()->AddComponent<engine::TrailRenderer>()->SetMaterial(trail);
        shot->gameObject()->AddComponent<Bullet>();
        return shot->gameObject();
      });
  resources.RegisterTemplate(LevelTemplatePaths::kSlimeBullet,
                             [](engine::World& w, engine::GameObject* parent) {
                               // The slime is the plain shot with a wider radius, 0.12 against
                               // 0.05, and has neither a trail nor a Bullet component.
                               return Projectile(w, parent, "SlimeBullet", 0.12f)->gameObject();
                             });
  RegisterItemSprites(world);
  // Each path is both the resource key and the sprite's name, so renaming the constant changes
  // both.
  for (const char* icon : {LevelTemplatePaths::kFistIcon, LevelTemplatePaths::kSearchIcon,
                           LevelTemplatePaths::kBulletsIcon})
    resources.Register(icon, engine::Sprite::Create(icon, kActionIconSize, kActionIconSize));
  // The three cell recipes come from one function and differ only in the kind passed, so a change
  // to ItemCellTemplate affects the grid and both pickups.
  resources.RegisterTemplate(LevelTemplatePaths::kItem, ItemCellTemplate(ItemCellKind::Grid));
  resources.RegisterTemplate(LevelTemplatePaths::kItemPickup,
                             ItemCellTemplate(ItemCellKind::Pickup));
  resources.RegisterTemplate(LevelTemplatePaths::kItemMoneyPickup,
                             ItemCellTemplate(ItemCellKind::MoneyPickup));
  resources.RegisterTemplate(LevelTemplatePaths::kItemSlot, ItemSlotTemplate());
  ItemWindowsBuilder::RegisterSprites(world);
  // Adds the chest countdown and the two loot backgrounds, which LootObjects::Windows later loads
  // by name.
  LootObjects::RegisterTemplates(world);
  resources.RegisterTemplate(LevelTemplatePaths::kPreviewCamera,
                             ItemWindowsBuilder::PreviewCameraTemplate());
  resources.RegisterTemplate(LevelTemplatePaths::kWipBlock, ItemWindowsBuilder::WipBlockTemplate());
  // The characters the level controller spawns.
  RegisterCharacterTemplates(world);
  // The router's no-money window and the HUD panel's pictures.
  RegisterRouterTemplates(world);
  // The window the level controller opens at a bed, and the rows of the research window.
  RegisterSleepWindowTemplate(world);
  // This and the other family functions share one set of resources, so a new path must not repeat
  // one of theirs.
  RegisterResearchTemplates(world);
  RegisterHudTemplates(world);
}
