// The player template as the level scenes place it, with the bundled data:
// its parts and animator, its start in "SampleScene" and "Street", a swing
// and a reload played through the real clips, the street's gas, and the
// recorded straight walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/LevelBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/World.h"
#include "engine/flocking/FlockScare.h"
#include "engine/flocking/LandingSpotController.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/UseWeaponEvent.h"
#include "game/hud/PlayerStatusGUI.h"
#include "game/levels/GameManager.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

// Notes what the player raises and is shown.
class Heard : public engine::Behaviour {
 public:
  // Kept in the order they were raised.
  std::vector<HeroEvent::Status> heroes;
  // The game time of the first Ready; negative before it.
  double readyAt = -1;
  int banners = 0;
  int shots = 0;
  void OnHero(HeroEvent& ev) {
    heroes.push_back(ev.status);
    // Only the first Ready sets the time; a repeated one shows up in Count but does not move it.
    if (ev.status == HeroEvent::Status::Ready && readyAt < 0)
      readyAt = world().time().timeAsDouble();
  }
  void OnInfo(InfoShowEvent&) { ++banners; }
  void OnWeapon(UseWeaponEvent&) { ++shots; }
  // The standard algorithm returns a signed difference type, narrowed here so that tests can
  // compare it with plain int literals.
  int Count(HeroEvent::Status status) const {
    return static_cast<int>(std::count(heroes.begin(), heroes.end(), status));
  }
};

// Starts the bundled game with a listener already in place, so that events raised while a level
// loads are noted too. Load must succeed before level, body or Shown are used; the other helpers
// work on whatever the world and the data hold at that moment.
class PlayerSceneTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    heard = world.CreateObject("Heard")->AddComponent<Heard>();
    // The listener must outlive the scene it was made in, or the first level load would remove it
    // and nothing would be counted.
    world.KeepAlive(heard->gameObject());
    // The handler's parameter type decides which event each registration is for.
    G::O->EventsServer->AddListener(heard, &Heard::OnHero);
    G::O->EventsServer->AddListener(heard, &Heard::OnInfo);
    G::O->EventsServer->AddListener(heard, &Heard::OnWeapon);
  }

  // The scene as the loader opens it; returns the player's body.
  PlayerManager* Load(const std::string& scene) {
    // A failed load returns before level and body are assigned, so they keep what they held, which
    // is null on the first load.
    if (!testing_support::OpenThroughLoader(world, scene)) return nullptr;
    level = world.FindObjectOfType<GameManager>();
    // The body is taken from the level controller's own instance and not by tag, so the tests also
    // depend on the controller having placed the player.
    body = level && level->playerInstanceMain
               ? level->playerInstanceMain->GetComponent<PlayerManager>()
               : nullptr;
    return body;
  }
  // Puts the item in the active weapon slot in place of the kit's rifle.
  void Hold(int item) {
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
      if (row->placement == 9) {
        row->item_id = item;
        // The row is stored before the event goes out, so that whoever reads the inventory in
        // answer to it finds the new item.
        G::O->Metrics->UpdateRowData(row);
      }
    // Handled within the call: the axe test reads currentWeapon right after Hold, with no frame in
    // between.
    G::O->EventsServer->Invoke(DressingEvent{.status = true});
  }
  // Gives null both when no object has the name and when the object lacks the component.
  template <class T>
  T* Named(const std::string& name) {
    engine::GameObject* object = world.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Lists the active models directly under the group, in child order. The group must exist on the
  // loaded body.
  std::vector<std::string> Shown(const char* group) {
    std::vector<std::string> names;
    for (engine::Transform* model : body->gameObject()->Find(group)->transform()->children())
      if (model->gameObject()->activeSelf()) names.push_back(model->gameObject()->name());
    return names;
  }

  // The folders are declared before the world so that they are removed after it is destroyed.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  // These three point to objects the world owns; they are null until SetUp or Load fills them.
  Heard* heard = nullptr;
  GameManager* level = nullptr;
  PlayerManager* body = nullptr;
};

TEST_F(PlayerSceneTest, TheTemplateHoldsTheBodyItsModelsAndTheCameraNextToIt) {
  ASSERT_NE(Load("SampleScene"), nullptr);
  engine::GameObject* playerMain = body->gameObject();
  EXPECT_EQ(playerMain->name(), "PlayerMain");
  EXPECT_EQ(playerMain->tag(), "Player");
  // Compared through the layer's name, so the test does not depend on its number.
  EXPECT_EQ(playerMain->layer(), world.layers().NameToLayer("Player"));
  EXPECT_NE(playerMain->GetComponent<engine::CapsuleCollider>(), nullptr);
  EXPECT_NE(playerMain->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_NE(playerMain->GetComponent<engine::ThirdPersonInput>(), nullptr);
  EXPECT_NE(playerMain->GetComponent<engine::ThirdPersonController>(), nullptr);
  EXPECT_NE(playerMain->GetComponent<engine::FlockScare>(), nullptr);
  EXPECT_NE(playerMain->GetComponent<engine::OutlineHighlight>(), nullptr);
  EXPECT_TRUE(body->damagePrefab && body->bloodPrefab);

  struct Group {
    const char* tag;
    std::vector<std::string> models;
  };
  // Each group's object has its tag as its name too, so one string serves both checks. The model
  // lists are compared whole and in order, so an added, missing or reordered model fails.
  for (const Group& g :
       {Group{"Boots", {"boots"}}, Group{"Hat", {"helmet"}}, Group{"Armor", {"body_armour"}},
        Group{"Mask", {"gas_mask"}}, Group{"Backpack", {"small_bag"}},
        Group{"RightHand", {"knife", "axe", "pistol", "rifle", "grenade"}}}) {
    SCOPED_TRACE(g.tag);
    engine::GameObject* group = playerMain->Find(g.tag);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->tag(), g.tag);
    std::vector<std::string> models;
    for (engine::Transform* model : group->transform()->children())
      models.push_back(model->gameObject()->name());
    EXPECT_EQ(models, g.models);
  }
  for (engine::Transform* weapon : playerMain->Find("RightHand")->transform()->children()) {
    SCOPED_TRACE(weapon->gameObject()->name());
    auto* shape = weapon->GetComponent<engine::Collider>();
    ASSERT_NE(shape, nullptr);
    // The shapes are off in the template, so a weapon that is merely carried touches nothing.
    EXPECT_FALSE(shape->enabled());
    // Expected on every weapon, the knife and the axe included.
    engine::GameObject* tip = weapon->gameObject()->Find("MuzzlePoint");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tag(), "MuzzlePoint");
  }
  EXPECT_EQ(playerMain->Find("LeftHand")->tag(), "PlayerPunchCollider");

  // The camera hangs beside the body under a common parent, so a search below the body would not
  // find it.
  engine::GameObject* eye = playerMain->parent()->Find("ThirdPersonCamera");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->tag(), "MainCamera");
  EXPECT_NE(eye->GetComponent<engine::ThirdPersonCamera>(), nullptr);
  EXPECT_NE(eye->GetComponent<engine::Camera>(), nullptr);
  EXPECT_NE(eye->GetComponent<engine::AudioListener>(), nullptr);
}

TEST_F(PlayerSceneTest, TheAnimatorsClipsCallTheAttackEventsAndItsReloadsCarryTheHook) {
  // The controller is built directly, so this test needs no level.
  const auto controller = LevelBuilder::PlayerController();
  // Collects the event names of every state with this name across all layers, in clip order. An
  // unknown state gives an empty list, so comparing with a filled one also proves that the state
  // exists.
  auto events = [&](const char* state) {
    std::vector<std::string> names;
    for (const engine::AnimatorLayer& layer : controller->layers)
      if (const engine::AnimatorState* found = layer.FindState(state))
        for (const engine::AnimationEvent& ev : found->clip.events) names.push_back(ev.function);
    return names;
  };
  // The order matters: the damage has to fall before the swing is reported as ended.
  const std::vector<std::string> swing = {"MeleeAttackDamage", "MeleeAttackEnded"};
  for (const char* state :
       {"Hook", "Knife", "Axe", "Chest", "Hit360", "Rifle Melee1", "Rifle Melee2"}) {
    SCOPED_TRACE(state);
    EXPECT_EQ(events(state), swing);
  }
  EXPECT_EQ(events("Throwing"), (std::vector<std::string>{"Throwing", "MeleeAttackEnded"}));
  EXPECT_EQ(events("Walk"), (std::vector<std::string>{"FootstepNoise", "FootstepNoise"}));
  ASSERT_EQ(controller->layers.size(), 2u);
  for (const char* state :
       {"Pistol", "Pistol Powerful", "Rifle", "Rifle Reload", "Pistol Reload"}) {
    SCOPED_TRACE(state);
    // Looked up in the second layer only, the one the reload test follows with
    // CurrentStateName(1); a state of the same name elsewhere would not count.
    const engine::AnimatorState* found = controller->layers[1].FindState(state);
    ASSERT_NE(found, nullptr);
    // Exactly one, since a second behaviour would run next to the hook on the same state.
    ASSERT_EQ(found->behaviours.size(), 1u);
    EXPECT_NE(dynamic_cast<HitAnimatorStateMachineBehaviour*>(found->behaviours[0].get()), nullptr);
  }
  // For these only the presence in the base layer is checked.
  for (const char* state : {"Idle", "Level Up", "Die", "Hit1", "Back Hit"})
    EXPECT_NE(controller->layers[0].FindState(state), nullptr) << state;
}

TEST_F(PlayerSceneTest, SampleScenePlacesThePlayerAtItsStartAndTheGameStartsASecondLater) {
  // The game time at which the loader makes the level the active scene.
  double came = -1;
  // Added before Load, because the change of scene happens inside it.
  const engine::ListenerId cameListener =
      world.scenes().activeSceneChanged().Add([&](engine::Scene*, engine::Scene* now) {
        if (now && now->name() == "SampleScene") came = world.time().timeAsDouble();
      });
  ASSERT_NE(Load("SampleScene"), nullptr);
  // The handler writes to a local variable by reference, and the world outlives this test body, so
  // it must not stay registered.
  world.scenes().activeSceneChanged().Remove(cameListener);
  // This is the template the controller holds, compared by its path; the placed copy is
  // playerInstanceMain.
  EXPECT_EQ(level->player->path(), LevelTemplatePaths::kPlayer);
  engine::GameObject* start = world.Find("StartPoint");
  ASSERT_NE(start, nullptr);
  testing_support::ExpectNear(body->transform()->position(), start->transform()->position());
  EXPECT_NEAR(body->transform()->eulerAngles().y, 180.0f, 1e-3f);
  // The camera rig keeps a yaw of its own, which must match the body's turn of 180 degrees from
  // the start.
  auto* rig = body->transform()->parent()->GetComponentInChildren<engine::ThirdPersonCamera>();
  EXPECT_FLOAT_EQ(rig->yaw, 180.0f);
  for (auto* templ : {&level->muzzlePrefab, &level->bulletShellPrefab, &level->levelUpPrefab,
                      &level->grenadeExplosionPrefab, &level->grenadeExplosionHitPrefab})
    EXPECT_TRUE(*templ);
  EXPECT_EQ(body->playerStatusGUI.get(), Named<PlayerStatusGUI>("GUI Layer/Profile"));

  // The player starts the frame after the level comes and the game a second after that.
  ASSERT_TRUE(world.RunUntil(60, [&] { return heard->readyAt >= 0; }));
  // The slack of one and a half frames takes in the frame before the player starts and half a
  // frame of rounding.
  EXPECT_NEAR(heard->readyAt - came, 1.0, 1.5 * testing_support::kTestFrameTime);
  // readyAt holds only the first Ready, so a second one would be seen only here.
  EXPECT_EQ(heard->Count(HeroEvent::Status::Ready), 1);
  EXPECT_TRUE(level->isGameStarted);
  EXPECT_TRUE(Named<CharacterManager>("Zombie")->isGameStarted);
  // The row itself is ignored; the flag tells whether one with this id was there.
  bool stored = false;
  G::O->Metrics->GetRowData<MetricsTypes::ChestsOpenTime>(1, stored);
  EXPECT_TRUE(stored);
  auto* scare = body->GetComponent<engine::FlockScare>();
  ASSERT_EQ(scare->landingSpotControllers().size(), 1u);
  EXPECT_EQ(scare->landingSpotControllers()[0].get(),
            Named<engine::LandingSpotController>("Landing Spots"));

  // The new game's kit: the rifle in hand, the rest in the backpack.
  EXPECT_EQ(body->currentWeapon, "rifle");
  EXPECT_EQ(Shown("RightHand"), std::vector<std::string>{"rifle"});
  // The template does hold a boots model, so an empty list means it is hidden and not absent.
  EXPECT_TRUE(Shown("Boots").empty());
  EXPECT_FLOAT_EQ(body->hp, G::O->PlayerData->health);
}

TEST_F(PlayerSceneTest, TheAxeBreaksTheSampleChestThroughItsClips) {
  ASSERT_NE(Load("SampleScene"), nullptr);
  // The game starts about a second after the level comes, and these frames carry the test past
  // that point; the street test confirms it by counting Ready after the same number.
  world.Frames(31);
  Hold(2);
  ASSERT_EQ(body->currentWeapon, "axe");
  auto* chest = Named<CharacterManager>("WoodenChest");
  const engine::Vector3 at = chest->transform()->position();
  // Places the player 1.2 units short of the chest along the forward axis and unturned, so that it
  // faces the chest.
  body->transform()->SetPositionAndRotation(at - engine::kForward * 1.2f,
                                            engine::IdentityRotation());
  int swings = 0;
  // A broken chest is recognised by its changed tag. The limit of five ends the loop if the tag
  // never changes.
  while (chest->tag() == "Enemy" && swings < 5) {
    body->Attack();
    ++swings;
    // Attack only begins the swing; the next one has to wait until the clip has played out and
    // isAttacking has dropped.
    world.RunUntil(60, [&] { return !body->isAttacking; });
    world.Frames(1);
  }
  EXPECT_EQ(swings, 2);
  EXPECT_EQ(chest->tag(), "DeadEnemyWithLoot");
  EXPECT_EQ(heard->banners, 0);
  // The lock on movement must not remain after the last swing.
  EXPECT_FALSE(body->GetComponent<engine::ThirdPersonController>()->lockMovement);
}

TEST_F(PlayerSceneTest, TheRifleReloadsThroughItsClipAndFiresOnAfterIt) {
  ASSERT_NE(Load("SampleScene"), nullptr);
  world.Frames(31);
  G::O->PlayerData->valueAmmo1 = 300;  // a clip of 30 at its end: the first attack reloads
  // There is no AttackUp until the end, so the button counts as held and the fire goes on by
  // itself after the reload.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "AttackDown"});
  world.Frames(2);
  EXPECT_EQ(body->animator->CurrentStateName(1), "Rifle Reload");
  // The attack has begun, but no shot may go out while the reload plays.
  EXPECT_EQ(heard->shots, 0);
  // Stops at the first shot, so that exactly one round is gone: 300 becomes 299.
  world.RunUntil(60, [&] { return heard->shots > 0; });
  EXPECT_EQ(G::O->PlayerData->valueAmmo1, 299);
  world.Frames(10);
  EXPECT_EQ(body->animator->CurrentStateName(1), "Rifle");
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "AttackUp"});
  world.Frames(2);
  // Once the button is released the weapon layer returns to its empty state.
  EXPECT_EQ(body->animator->CurrentStateName(1), "Empty");
}

TEST_F(PlayerSceneTest, TheStreetsAirHurtsThePlayerWithoutAMask) {
  // The story has reached the street: its start zone is this scene's.
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  ASSERT_NE(Load("Street"), nullptr);
  engine::GameObject* start = world.Find("StreetStart");
  ASSERT_NE(start, nullptr);
  testing_support::ExpectNear(body->transform()->position(), start->transform()->position());
  world.Frames(31);
  ASSERT_EQ(heard->Count(HeroEvent::Status::Ready), 1);
  // Read after the start, so that anything the start does to the health is not taken for the gas.
  const float health = G::O->PlayerData->health;
  // Long enough for one loss of 10 and too short for a second, which the exact comparisons would
  // show.
  world.Frames(305);
  EXPECT_FLOAT_EQ(G::O->PlayerData->health, health - 10);
  // The stored health and the body's own value must fall together.
  EXPECT_FLOAT_EQ(body->hp, health - 10);
}

TEST_F(PlayerSceneTest, TheRecordedWalkCoversAboutFortyUnitsOfOpenGround) {
  auto recording = engine::InputRecording::Load(startup_test::SourceDir() +
                                                "/content/recordings/straight-walk.input");
  ASSERT_TRUE(recording.recording) << recording.error;
  ASSERT_NE(Load("SampleScene"), nullptr);
  // Set after the load, so that no recorded input is used up while the level is loading.
  engine::Input::Of(world).SetSource(recording.recording->Player());
  engine::Vector3 last = body->transform()->position();
  float walked = 0;
  for (int frame = 0; frame < 500; ++frame) {
    world.Frames(1);
    const engine::Vector3 now = body->transform()->position();
    // Adds up the length of every step, so a detour or a step back would lengthen the total and
    // not cancel out.
    walked += glm::length(now - last);
    last = now;
    // Checked on every frame, so a short hop or a dip into the ground is caught as well.
    EXPECT_NEAR(now.y, 0.0f, 1e-3f);
  }
  EXPECT_GT(walked, 35.0f);
  EXPECT_LT(walked, 45.0f);
  // The player starts turned by 180 degrees, so a straight walk leaves x alone and runs toward
  // negative z.
  EXPECT_NEAR(last.x, world.Find("StartPoint")->transform()->position().x, 1e-3f);
  EXPECT_LT(last.z, -20.0f);  // out on the field
  // The route must set off both of these on its way: one such log entry and at least one take-off.
  EXPECT_EQ(world.log().Count("itemWear type: 4"), 1u);
  EXPECT_GT(Named<engine::LandingSpotController>("Landing Spots")->takeOffCount(), 0u);
}

}  // namespace
