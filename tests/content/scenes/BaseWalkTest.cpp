// The recorded walk round the wall of "SampleScene" (content/scripts/base-walk.txt),
// played as `game run --script` plays it, at its 30 frames a second: while the
// wall stands between the zombie and the player, the zombie, which could see
// that far, does not attack; once the player comes out past the wall's end,
// the zombie comes round it, and its blows land.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "support/DataTestFiles.h"
#include "support/StartupBundledData.h"
#include "support/TestWorld.h"
#include "support/ThirdPersonPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Where the player starts when the scene places no player of its own, facing south.
constexpr engine::Vector3 kStart{-12.0f, 0.0f, 12.0f};
constexpr float kStartYaw = 180.0f;

class BaseWalkTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::BuildBundledData(bundle);
    GameSetup& setup = world.GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    auto read =
        engine::InputRecording::Load(startup_test::SourceDir() + "/content/scripts/base-walk.txt");
    ASSERT_TRUE(read.recording) << read.error;
    engine::Input::Of(world).SetSource(read.recording->Player());
    RegisterGameScenes(world);
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    ASSERT_TRUE(world.RunUntil(
        150,
        [this] {
          const engine::Scene* active = world.scenes().GetActiveScene();
          return active && active->name() == "SampleScene";
        },
        kFrame));
    engine::GameObject* body = world.FindWithTag(PlayerManager::kPlayerTag);
    if (!body) body = StandIn();
    player = body->GetComponent<PlayerManager>();
    ASSERT_NE(player, nullptr);
    zombie = world.Find("Zombie")->GetComponent<CharacterManager>();
    ASSERT_NE(zombie, nullptr);
  }

  // The player's body as the player template makes it (input handler, movement controller and
  // camera rig), placed at the start and raising the game's start.
  engine::GameObject* StandIn() {
    testing_support::ThirdPersonPlayer made(world);
    made.body->SetTag(PlayerManager::kPlayerTag);
    made.body->SetLayer(std::string_view(PlayerManager::kPlayerTag));
    auto* capsule = made.body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    made.body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    made.body->AddComponent<PlayerManager>()->hp = 100;
    made.body->transform()->SetPositionAndRotation(kStart,
                                                   engine::AngleAxis(kStartYaw, engine::kUp));
    made.rig->yaw = kStartYaw;
    G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Ready});
    return made.body;
  }

  float Distance() const {
    return glm::distance(zombie->transform()->position(), player->transform()->position());
  }

  // The wall (or anything else sight stops at) lies between the zombie and the player.
  bool Hidden() {
    const std::uint32_t sight =
        world.layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
    return engine::Physics::Of(world).Linecast(zombie->transform()->position(),
                                               player->transform()->position(), nullptr, sight);
  }

  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
  PlayerManager* player = nullptr;
  CharacterManager* zombie = nullptr;
};

TEST_F(BaseWalkTest, TheZombieWaitsBehindTheWallThenComesRoundItAndItsBlowsLand) {
  const float startHP = player->hp;
  int hiddenInSight = 0;
  int firstSeen = -1;
  // `game run --seconds 60`: the frames that are left of its minute.
  const int frames = static_cast<int>((60.0 - world.time().timeAsDouble()) / kFrame);
  for (int frame = 0; frame < frames; ++frame) {
    const bool hidden = Hidden();
    const bool inSight = Distance() <= zombie->visibility;
    world.Step(kFrame);
    if (firstSeen >= 0) continue;
    if (hidden && inSight) ++hiddenInSight;
    // Its first sighting is the start of its attack.
    if (!zombie->isFirstTimeSeePlayer) {
      firstSeen = frame;
      EXPECT_FALSE(hidden) << "the zombie saw the player through the wall";
      EXPECT_TRUE(inSight);
    } else {
      EXPECT_TRUE(zombie->actionType.empty()) << zombie->actionType;
    }
  }
  // The walk kept the player within the zombie's sight behind the wall for a while (a second
  // at least), before the zombie saw it.
  EXPECT_GT(hiddenInSight, 30);
  ASSERT_GE(firstSeen, 0) << "the zombie never saw the player";
  EXPECT_EQ(zombie->actionType, CharacterManager::kAttackEnemy);
  EXPECT_LE(Distance(), zombie->attackDistance + zombie->attackDistanceOffset);
  EXPECT_LT(player->hp, startHP) << "no blow landed";
}

}  // namespace
