// The router's test for an open blocking window, and what it holds back.

#include "game/windows/WindowProcessor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/hud/ConsumeAnimUpdate.h"
#include "support/InterfaceTestScene.h"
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

  // Pointers to the router's own fields, not to the windows, so SetUp can assign each field
  // through them while they are still null. SetUp makes one child of "Windows" for each entry,
  // which lets the popup test use the size of this list as the child count without popups.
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
    // The static check gets only the world, yet it must give the same answer as the router's own
    // method for each window.
    EXPECT_EQ(BlockingWindows::IsAnyOpen(world), c.blocks);
    (*c.window)->SetActive(false);
  }
}

TEST_F(WindowProcessorTest, AMissingOrDestroyedWindowIsShut) {
  router->shopWindow = nullptr;
  EXPECT_FALSE(router->CheckOpened());
  router->inventoryWindow->SetActive(true);
  // The window is destroyed while still active, so the router's field is left referring to a dead
  // object. That must read as shut, just like the null field above.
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

// Damage and wear that arrive while the inventory is open are dropped, not saved up for later,
// while healing still works. Health stays 50 after the -10, then rises to 60. Once the window
// shuts, a second -10 gives 50; a postponed first hit would have made it 40. The helmet likewise
// loses only one step of wear, from 1 to 0.95.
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

TEST_F(WindowProcessorTest, TheConsumePopupShowsTheAmountAndThePictureOfItsKind) {
  const auto food = engine::Sprite::Create("food-plus", 8, 8);
  const auto health = engine::Sprite::Create("health-plus", 8, 8);
  router->consumeAnimPrefab = std::make_shared<engine::Template>(
      "Test/ConsumeAnim", [food, health](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* root = w.CreateObject<engine::RectTransform>("ConsumeAnim", parent);
        root->AddComponent<engine::Image>();
        auto* popup = root->AddComponent<ConsumeAnimUpdate>();
        popup->damage = w.CreateObject("Damage", root)->AddComponent<engine::RichText>();
        popup->foodSprite = food;
        popup->healthSprite = health;
        return root;
      });
  // A colour of 31 gives the food picture, while both 32 and 3 give the health one, so health is
  // also the fallback. The amount is written without needless decimals: 25 becomes "+ 25", but
  // 12.5 keeps its fraction.
  const struct {
    const char* name;
    int item;
    int colour;
    float common;
    const char* text;
    const char* sprite;
  } cases[] = {{"food", 4, 31, 25, "+ 25", "food-plus"},
               {"medicine", 5, 32, 12.5f, "+ 12.5", "health-plus"},
               {"anything else", 6, 3, 1, "+ 1", "health-plus"}};
  // Moves the parent off the origin so that world and local positions differ. A popup that kept
  // 230, 900 as its local position would end up at 280, 940 and fail the position check below.
  windows->transform()->SetPosition({50.0f, 40.0f, 0.0f});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item(c.item, c.name, 0, c.common,
         [&c](DictTypes::Equipment& row) { row.colore_type = c.colour; });
    // The count taken before the call is also the index of the new popup, as it is added after the
    // existing children.
    const std::size_t before = windows->childCount();
    ConsumeAnimations::Show(world, c.item, 230.0f, 900.0f);
    ASSERT_EQ(windows->childCount(), before + 1);
    engine::GameObject* popup = windows->GetChild(before);
    auto* anim = popup->GetComponent<ConsumeAnimUpdate>();
    EXPECT_EQ(anim->damage->text(), c.text);
    EXPECT_EQ(anim->icon()->sprite()->name(), c.sprite);
    // Made at the world point, then put under the router where it stood.
    EXPECT_EQ(popup->transform()->position(), engine::Vector3(230.0f, 900.0f, 0.0f));
    world.DestroyImmediate(popup);
  }
  // Neither of the last two calls may leave a popup: the first names an item with no Equipment
  // row, the second a known item while the router's object is inactive. Earlier popups were
  // destroyed in the loop, so only the fixed windows remain to be counted.
  ConsumeAnimations::Show(world, 99, 1.0f, 2.0f);
  EXPECT_EQ(world.TakeErrorLines("no Equipment row 99").size(), 1u);
  windows->SetActive(false);
  ConsumeAnimations::Show(world, 4, 1.0f, 2.0f);
  EXPECT_EQ(windows->childCount(), AllWindows().size());
}

TEST_F(WindowProcessorTest, ANarrowCanvasShowsTheBigWindowsSmallerHalfASecondAfterTheStart) {
  // The limit lies between 2730 and 2731: from 2731 up the big windows keep their full scale,
  // below it they get 0.75.
  const struct {
    float width;
    float scale;
  } cases[] = {{2732, 1.0f}, {2731, 1.0f}, {2730, 0.75f}, {2048, 0.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    engine::GameObject* canvas = interface_test::MakeCanvas(world, "Windows", {c.width, 1536.0f});
    auto* measured = canvas->AddComponent<WindowProcessor>();
    std::vector<engine::GameObject*> scaled, kept;
    for (auto* field :
         {&measured->inventoryWindow, &measured->pickupFullWindow, &measured->productionWindow}) {
      *field = world.CreateObject("Big", canvas);
      scaled.push_back(field->get());
    }
    // The shop and the small loot window keep scale 1 at every width, so the scaling must not be
    // applied to the whole canvas.
    for (auto* field : {&measured->shopWindow, &measured->pickupSmallWindow}) {
      *field = world.CreateObject("Other", canvas);
      kept.push_back(field->get());
    }
    // At 60 frames a second, 29 frames are about 0.48 s, just short of the half second, so
    // canvasWidth still has its starting value of 2732. Two more frames reach about 0.52 s, and
    // the measured width and scale must then be in place. Neither check falls exactly on 0.5 s,
    // where rounding could decide the result.
    world.Run(29, 1.0f / 60.0f);
    EXPECT_EQ(measured->canvasWidth, 2732.0f);
    for (auto* window : scaled) EXPECT_EQ(window->transform()->localScale().x, 1.0f);
    world.Run(2, 1.0f / 60.0f);
    EXPECT_EQ(measured->canvasWidth, c.width);
    for (auto* window : scaled)
      EXPECT_EQ(window->transform()->localScale(), engine::Vector3(c.scale, c.scale, c.scale));
    for (auto* window : kept) EXPECT_EQ(window->transform()->localScale().x, 1.0f);
    world.DestroyImmediate(canvas);
  }
  EXPECT_TRUE(Logged("canvasWidth: 2048"));
  EXPECT_TRUE(Logged("canvasHeight: 1536"));
}

TEST_F(WindowProcessorTest, TheResearchAndSettingsWindowsOpenWithoutBlocking) {
  router->showResearchWindow();
  router->showSettingsWindow();
  EXPECT_TRUE(router->researchWindow->activeSelf());
  EXPECT_TRUE(router->settingsWindow->activeSelf());
  EXPECT_FALSE(router->CheckOpened());
  // A scene may have no research window: the call must then log a line and return instead of using
  // the null field.
  router->researchWindow = nullptr;
  router->showResearchWindow();
  EXPECT_TRUE(Logged("showResearchWindow: no research window in this scene"));
}

}  // namespace
