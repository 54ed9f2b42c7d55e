// The HUD's profile panel as both level scenes hold it, on the bundled data:
// it draws the player state at the arrival, its currency bars tapped through
// the pointer driver open the no-money window in their modes under "Windows",
// and the router there keeps the screen's canvas unscaled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/hud/PlayerStatusGUI.h"
#include "game/windows/NoMoneyWnd.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

class HudProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { startup_test::StartBundledGame(world, bundle, data); }

  std::string TextAt(const std::string& path) {
    engine::GameObject* holder = world.Find(path);
    auto* text = holder ? holder->GetComponent<engine::TextGraphic>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // The no-money windows under "Windows", oldest first.
  std::vector<NoMoneyWnd*> NoMoneyWindows() {
    std::vector<NoMoneyWnd*> made;
    for (engine::Transform* child : world.Find("Windows")->transform()->children())
      if (auto* window = child->gameObject()->GetComponent<NoMoneyWnd>()) made.push_back(window);
    return made;
  }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(HudProfileTest, BothLevelsDrawThePlayerAndTheirBarsOpenTheNoMoneyWindow) {
  for (const char* scene : {"SampleScene", "Street"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, scene));
    auto* panel = world.Find("GUI Layer/Profile")->GetComponent<PlayerStatusGUI>();
    ASSERT_NE(panel, nullptr);
    // The bundled start: full health of 100, level 1.
    const PlayerData& player = *G::O->PlayerData;
    ASSERT_EQ(player.health, 100.0f);
    EXPECT_EQ(TextAt("GUI Layer/Profile/HealthValue"), "100");
    EXPECT_FLOAT_EQ(panel->healthBar->transform()->localPosition().x, 6.0f);
    EXPECT_EQ(TextAt("GUI Layer/Profile/LevelText"), "<color=#FF9900>1</color> lvl");

    // The gold bar shows once gold is unlocked, as the first speed-up does.
    HudGoldBlock::SwitchOn(world);
    struct Bar {
      const char* path;
      int mode;
      const char* title;
    };
    for (const Bar& bar : {Bar{"GUI Layer/Profile/MoneyBar", 1, "Not enough money"},
                           Bar{"GUI Layer/Profile/GoldBar", 3, "Gold shop"}}) {
      SCOPED_TRACE(bar.path);
      const std::size_t before = NoMoneyWindows().size();
      testing_support::TapAt(world, bar.path);
      const std::vector<NoMoneyWnd*> windows = NoMoneyWindows();
      ASSERT_EQ(windows.size(), before + 1);
      EXPECT_EQ(windows.back()->gameObject()->name(), "NoMoneyWindow(Clone)");
      EXPECT_EQ(windows.back()->mode, bar.mode);
      EXPECT_EQ(windows.back()->GetChild<engine::TextGraphic>("Title")->text(), bar.title);
    }

    // The windows are laid out on the screen's canvas: its check stays off.
    auto* router = world.Find("Windows")->GetComponent<WindowProcessor>();
    ASSERT_NE(router, nullptr);
    EXPECT_FALSE(router->measureCanvas);
    world.Frames(60);
    EXPECT_EQ(router->inventoryWindow->transform()->localScale().x, 1.0f);
  }
}

}  // namespace
