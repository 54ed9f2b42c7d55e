// The HUD's weapon-swap button, tapped through the pointer driver, swaps the
// weapons through the player state.

#include "game/hud/ButtonUniversalScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vector2 kCanvas{1000.0f, 1000.0f};

class ButtonUniversalScriptTest : public player_test::PlayerDataWorld {};

TEST_F(ButtonUniversalScriptTest, TheSwapButtonReachesSwitchWeapon) {
  StartPlayer();
  engine::GameObject* hud = interface_test::MakeCanvas(world, "GUI Layer", kCanvas);
  engine::GameObject* swap = interface_test::MakeBox(world, "SwapButton", hud, {300.0f, -200.0f});
  auto* script = swap->AddComponent<ButtonUniversalScript>();
  swap->AddComponent<engine::Button>()->onClick.AddListener(
      [owner = engine::Ref<ButtonUniversalScript>(script)] {
        if (owner) owner->SwapWeapons();
      });
  world.Frames(1);
  recorder->Clear();
  interface_test::TapFromCentre(world, kCanvas, {300.0f, -200.0f}, kFrame);
  // switchWeapon announces the refilled clips at once.
  EXPECT_EQ(recorder->Count("clipChange"), 1);
  interface_test::TapFromCentre(world, kCanvas, {0.0f, 0.0f}, kFrame);
  EXPECT_EQ(recorder->Count("clipChange"), 1);
}

}  // namespace
