// The router's test for an open blocking window, and what it holds back.

#include "game/windows/WindowProcessor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/PlayerDataWorld.h"

namespace {

// A level's "Windows" with every fixed window of the router shut.
class WindowProcessorTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    windows = world.CreateObject("Windows");
    router = windows->AddComponent<WindowProcessor>();
    for (auto* field : AllWindows()) {
      engine::GameObject* window = world.CreateObject("Window", windows);
      window->SetActive(false);
      *field = window;
    }
  }

  std::vector<engine::Ref<engine::GameObject>*> AllWindows() {
    WindowProcessor& r = *router;
    return {&r.inventoryWindow,  &r.pickupSmallWindow,   &r.pickupFullWindow,
            &r.productionWindow, &r.charTasksWindow,     &r.shopWindow,
            &r.chapterWindow,    &r.gameoverWindow,      &r.dailyRewardWindow,
            &r.levelUpWindow,    &r.specialWindow,       &r.researchWindow,
            &r.settingsWindow,   &r.BridgeRestoreWindow, &r.LeaveBaseWarningWindow,
            &r.TutorialFinger,   &r.PreviewCamera};
  }

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
};

TEST_F(WindowProcessorTest, OnlyTheBlockingWindowsCountAsOpen) {
  WindowProcessor& r = *router;
  struct Case {
    const char* name;
    engine::Ref<engine::GameObject>* window;
    bool blocks;
  };
  const Case cases[] = {
      {"production", &r.productionWindow, true},
      {"shop", &r.shopWindow, true},
      {"inventory", &r.inventoryWindow, true},
      {"characters' tasks", &r.charTasksWindow, true},
      {"daily reward", &r.dailyRewardWindow, true},
      {"level-up", &r.levelUpWindow, true},
      {"game over", &r.gameoverWindow, true},
      {"special offer", &r.specialWindow, true},
      {"research", &r.researchWindow, false},
      {"settings", &r.settingsWindow, false},
      {"small loot", &r.pickupSmallWindow, false},
      {"loot panel", &r.pickupFullWindow, false},
      {"chapter", &r.chapterWindow, false},
      {"bridge", &r.BridgeRestoreWindow, false},
      {"leave base", &r.LeaveBaseWarningWindow, false},
      {"finger", &r.TutorialFinger, false},
      {"preview", &r.PreviewCamera, false},
  };
  EXPECT_FALSE(r.CheckOpened());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (*c.window)->SetActive(true);
    EXPECT_EQ(r.CheckOpened(), c.blocks);
    EXPECT_EQ(BlockingWindows::IsAnyOpen(world), c.blocks);
    (*c.window)->SetActive(false);
  }
}

TEST_F(WindowProcessorTest, AMissingOrDestroyedWindowIsShut) {
  router->shopWindow = nullptr;
  EXPECT_FALSE(router->CheckOpened());
  router->inventoryWindow->SetActive(true);
  world.DestroyImmediate(router->inventoryWindow.get());
  EXPECT_FALSE(router->CheckOpened());
  engine::GameObject* shop = world.CreateObject("Shop", windows);
  router->shopWindow = shop;
  windows->SetActive(false);  // a window under a shut canvas is not shown
  EXPECT_FALSE(router->CheckOpened());
  EXPECT_FALSE(BlockingWindows::IsAnyOpen(world));
  windows->SetActive(true);
  EXPECT_TRUE(router->CheckOpened());
}

TEST_F(WindowProcessorTest, TheOpenInventoryHoldsBackThePlayersDamageAndWear) {
  Item(1, "Helmet", 1);
  const int helmet = Own(1, "1", 1);
  PlayerData& p = StartPlayer();
  router->inventoryWindow->SetActive(true);
  p.health = 50;
  p.changeHealth(-10);
  p.itemWear(1, 1);
  EXPECT_EQ(p.health, 50);
  EXPECT_EQ(InventoryRow(helmet)->count, "1");
  p.changeHealth(10);
  EXPECT_EQ(p.health, 60);

  router->inventoryWindow->SetActive(false);
  p.changeHealth(-10);
  p.itemWear(1, 1);
  EXPECT_EQ(p.health, 50);
  EXPECT_EQ(InventoryRow(helmet)->count, "0.95");
}

TEST_F(WindowProcessorTest, TheConsumeAnimationIsAskedOfTheRouterAndOnlyLogged) {
  ConsumeAnimations::Show(world, 4, 230.0f, 900.0f);
  EXPECT_TRUE(Logged("showConsumeAnimation, 4, 230, 900"));
  windows->SetActive(false);
  ConsumeAnimations::Show(world, 5, 1.0f, 2.0f);
  EXPECT_FALSE(Logged("showConsumeAnimation, 5"));
}

}  // namespace
