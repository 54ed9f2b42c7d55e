/*
 * Builds the profile panel in the HUD's top-left corner and fills the fields of the three
 * components on its root: PlayerStatusGUI for the vitals, BalanceUpdateListener for the currencies
 * and ButtonUniversalScript for the weapon swap. Direct children of the panel go through Corner,
 * while parts nested deeper keep positions relative to their own block. The returned panel gives
 * the caller access to the vitals.
 */
#include "content/scenes/HudProfile.h"

#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/hud/BalanceUpdateListener.h"
#include "game/hud/ButtonUniversalScript.h"
#include "game/hud/PlayerStatusGUI.h"
#include "game/inventory/NoMoneyPrompt.h"

namespace {

using Ui = UiPanels;

// A rich text under `parent`.
engine::GameObject* RichLabel(engine::World& world, const char* name, engine::GameObject* parent,
                              engine::Vector2 size, engine::Vector2 at) {
  engine::GameObject* go = Ui::Panel(world, name, parent, size, at);
  // The currency texts lie on top of their bars' buttons; with raycasts off, a tap on the number
  // reaches the button.
  go->AddComponent<engine::RichText>()->SetRaycastTarget(false);
  return go;
}

// The panel's children are placed from its top-left corner.
engine::GameObject* Corner(engine::GameObject* go) {
  // Minimum and maximum anchor are the same point, so the size set before is not stretched with
  // the parent. The object is returned so that the call can wrap its creation.
  static_cast<engine::RectTransform*>(go->transform())->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  return go;
}

}  // namespace

PlayerStatusGUI* HudProfile::Build(engine::World& world, engine::GameObject* hud) {
  engine::GameObject* profile = world.CreateObject<engine::RectTransform>("Profile", hud);
  auto* place = static_cast<engine::RectTransform*>(profile->transform());
  place->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // The pivot matches the anchor, so the panel extends right and down from the corner.
  place->SetPivot({0.0f, 1.0f});
  place->SetSizeDelta(kSize);
  auto* panel = profile->AddComponent<PlayerStatusGUI>();

  // The bars lie in "Bars", whose middle the bars' positions count from.
  engine::GameObject* bars =
      Corner(Ui::Panel(world, "Bars", profile, {900.0f, 120.0f}, {450.0f, -80.0f}));
  panel->healthBar = Ui::Picture(world, "HealthBar", bars, {884.0f, 50.0f});
  panel->foodBar = Ui::Picture(world, "FoodBar", bars, {884.0f, 50.0f});
  panel->healthValue =
      Corner(RichLabel(world, "HealthValue", profile, {120.0f, 50.0f}, {840.0f, -50.0f}));
  panel->foodValue =
      Corner(RichLabel(world, "FoodValue", profile, {120.0f, 50.0f}, {840.0f, -110.0f}));

  engine::GameObject* mask =
      Corner(Ui::Picture(world, "OxyBarMask", profile, {600.0f, 30.0f}, {300.0f, -170.0f}));
  panel->oxyBarMask = mask;
  // The bar is 592 wide in a mask of 600, which leaves 4 on each side.
  panel->oxyBar = Ui::Picture(world, "OxyBar", mask, {592.0f, 30.0f});

  engine::GameObject* cells =
      Corner(Ui::Panel(world, "EnergyCells", profile, {13 * 40.0f, 60.0f}, {260.0f, -230.0f}));
  // Cells stand 40 apart around the row's middle: the first at -240, the thirteenth at -240 + 480
  // = 240. The row's width and the first offset are written for 13 cells, so a change of `kCells`
  // must change both. The names count from 1.
  for (int i = 0; i < PlayerStatusGUI::kCells; ++i)
    Ui::Picture(world, "Cell" + std::to_string(i + 1), cells, {32.0f, 56.0f},
                {-240.0f + 40.0f * static_cast<float>(i), 0.0f});
  panel->enCellParent = cells;

  panel->levelText =
      Corner(RichLabel(world, "LevelText", profile, {200.0f, 50.0f}, {660.0f, -230.0f}));
  panel->expText = Corner(RichLabel(world, "ExpText", profile, {200.0f, 50.0f}, {820.0f, -230.0f}));
  panel->radIcon =
      Corner(Ui::Picture(world, "RadIcon", profile, {80.0f, 80.0f}, {700.0f, -170.0f}));
  panel->radIcon->SetActive(false);

  // The currencies: each bar opens the no-money window.
  auto* balances = profile->AddComponent<BalanceUpdateListener>();
  struct Bar {
    const char* name;
    const char* value;
    engine::Vector2 at;
    int mode;
  };
  for (const Bar& bar : {Bar{"MoneyBar", "MoneyValue", kMoneyBar, NoMoneyPrompt::kMoney},
                         Bar{"GoldBar", "GoldValue", kGoldBar, NoMoneyPrompt::kGoldenShop}}) {
    // The callback copies the world's pointer and the mode, since `bar` ends with the loop; the
    // world must outlive the button.
    engine::World* in = &world;
    engine::GameObject* block =
        Corner(Ui::Button(world, bar.name, profile, kBarSize, bar.at,
                          [in, mode = bar.mode] { NoMoneyPrompt::Show(*in, mode); }));
    engine::GameObject* value = RichLabel(world, bar.value, block, {200.0f, 60.0f}, {20.0f, 0.0f});
    // Every mode other than money lands in the gold branch, so a third currency needs a branch of
    // its own or it would replace the gold fields.
    if (bar.mode == NoMoneyPrompt::kMoney) {
      balances->moneyBlock = block;
      balances->moneyValue = value;
    } else {
      balances->goldBlock = block;
      balances->goldValue = value;
    }
  }

  auto* swap = profile->AddComponent<ButtonUniversalScript>();
  Corner(Ui::Button(world, "SwapButton", profile, kSwapSize, kSwapButton,
                    [owner = engine::Ref<ButtonUniversalScript>(swap)] {
                      if (owner) owner->SwapWeapons();
                    }));
  return panel;
}
