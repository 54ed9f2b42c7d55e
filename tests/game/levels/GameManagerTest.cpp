#include <gtest/gtest.h>

#include "game/levels/GameManager.h"
#include "support/TestWorld.h"

namespace {

TEST(GameManagerTest, TheCharactersFindTheLevelByItsTagAndTakeItsTemplates) {
  testing_support::TestWorld world;
  EXPECT_EQ(LevelController::Of(world), nullptr);
  engine::GameObject* holder = world.CreateObject("GameManager");
  auto* level = holder->AddComponent<GameManager>();
  EXPECT_EQ(LevelController::Of(world), nullptr);  // not tagged yet
  holder->SetTag(LevelController::kTag);
  ASSERT_EQ(LevelController::Of(world), level);

  auto make = [](const char* path) {
    return std::make_shared<engine::Template>(path, engine::TemplateBuilder{});
  };
  level->bulletPrefab = make("shot");
  level->muzzlePrefab = make("flash");
  level->arachnidBulletPrefab = make("spit");
  level->arachnidMuzzlePrefab = make("spit flash");
  level->lowHPPrefab = make("low");
  level->goreExplosionPrefab = make("gore");
  level->collectableMoney = make("money");
  const LevelTemplates templates = LevelController::Of(world)->CharacterTemplates();
  EXPECT_EQ(templates.bulletPrefab, level->bulletPrefab);
  EXPECT_EQ(templates.muzzlePrefab, level->muzzlePrefab);
  EXPECT_EQ(templates.arachnidBulletPrefab, level->arachnidBulletPrefab);
  EXPECT_EQ(templates.arachnidMuzzlePrefab, level->arachnidMuzzlePrefab);
  EXPECT_EQ(templates.lowHPPrefab, level->lowHPPrefab);
  EXPECT_EQ(templates.goreExplosionPrefab, level->goreExplosionPrefab);
  EXPECT_EQ(templates.collectableMoney, level->collectableMoney);
  EXPECT_FLOAT_EQ(level->highlightDistance, 5);
  EXPECT_FLOAT_EQ(level->items0, 30);
}

}  // namespace
