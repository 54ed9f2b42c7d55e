// The recorded walk round the wall of "SampleScene" (content/scripts/base-walk.txt),
// played as `game run --script` plays it, at its 30 frames a second: while the
// wall stands between the zombie and the player, the zombie, which could see
// that far, does not attack; once the player comes out past the wall's end,
// the zombie comes round it, and its blows land.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "support/BundledGameStart.h"
#include "support/DataTestFiles.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class BaseWalkTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The walk's frames count from the game's first, as in `game run`.
    auto read =
        engine::InputRecording::Load(startup_test::SourceDir() + "/content/scripts/base-walk.txt");
    ASSERT_TRUE(read.recording) << read.error;
    engine::Input::Of(world).SetSource(read.recording->Player());
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    ASSERT_TRUE(world.RunUntil(
        150,
        [this] {
          const engine::Scene* active = world.scenes().GetActiveScene();
          return active && active->name() == "SampleScene";
        },
        kFrame));
    // The scene's player, at "StartPoint"; its body starts the game a second after the scene.
    engine::GameObject* body = world.FindWithTag(PlayerManager::kPlayerTag);
    ASSERT_NE(body, nullptr);
    player = body->GetComponent<PlayerManager>();
    ASSERT_NE(player, nullptr);
    zombie = world.Find("Zombie")->GetComponent<CharacterManager>();
    ASSERT_NE(zombie, nullptr);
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
  float lowestHP = startHP;
  for (int frame = 0; frame < frames; ++frame) {
    // The player may move before or after the zombie looks in a frame: the line counts as
    // hidden when it is hidden both where the player stood and where it stands after.
    bool hidden = Hidden();
    const bool inSight = Distance() <= zombie->visibility;
    world.Step(kFrame);
    lowestHP = std::min(lowestHP, player->hp);
    if (firstSeen >= 0) continue;
    hidden = hidden && Hidden();
    if (hidden && inSight) ++hiddenInSight;
    // Its first sighting is the start of its attack.
    if (!zombie->isFirstTimeSeePlayer) {
      firstSeen = frame;
      EXPECT_FALSE(hidden) << "the zombie saw the player through the wall";
      EXPECT_TRUE(inSight || Distance() <= zombie->visibility);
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
  // Its blows land (and, over a minute, they may well kill the player, who then lies there).
  EXPECT_LT(lowestHP, startHP) << "no blow landed";
}

}  // namespace
