/*
 * Puts together the in-level HUD and hands its parts to Odin, which drives them afterwards through
 * the fields set here. RegisterHudTemplates supplies the sprites and the two templates, and Build
 * looks them up by path, so the registration comes first. Build creates the blocks under the
 * object Odin sits on, wires each button to an Odin operation, and hides the parts that have
 * nothing to show yet. The gold block is the exception: it is found by path, not created.
 */
#include "content/scenes/HudLayout.h"

#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/Odin.h"
#include "game/ui/InfoItem.h"
#include "game/ui/SimpleObjectMove.h"

namespace {

using Ui = UiPanels;

constexpr int kIconSize = 64;
constexpr float kPinSize = 40.0f;
constexpr float kFingerTapLength = 0.6f;

// The "targets/" icons of the sample data: pins of enemies and buildings,
// task icons and the enemies' faces, and the minimap's own pins.
constexpr const char* kTargetSprites[] = {
    "pin4",       "pin5",     "Pinned",   "Enemy",    "pin_zombie", "pin_wolf", "pin_trader",
    "pin_bandit", "pin_worm", "zombie_1", "zombie_2", "wolf",       "trader",   "bandit",
    "gate",       "plank",    "scrap",    "nails",    "workshop",   "shop",     "campfire"};

// Registers a square placeholder of 64 by 64 under the path unless a sprite can already be loaded
// from it, so a picture registered earlier is kept and a repeated call changes nothing.
void Sprite(engine::World& world, const std::string& path) {
  if (!world.resources().Load<engine::Sprite>(path))
    world.resources().Register(path, engine::Sprite::Create(path, kIconSize, kIconSize));
}

engine::GameObject* BuildPin(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* pin = Ui::Picture(world, Odin::kPinTemplate, parent, {kPinSize, kPinSize});
  return pin;
}

// The line is 900 wide and its children are placed from its middle: the picture covers -440 to
// -360 and the text -340 to 440, which leaves a gap of 20 between them.
engine::GameObject* BuildInfoLine(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* line = Ui::Panel(world, "InfoLine", parent, {900.0f, 100.0f});
  auto* item = line->AddComponent<InfoItem>();
  item->infoImage = Ui::Picture(world, "InfoImage", line, {80.0f, 80.0f}, {-400.0f, 0.0f});
  item->infoText = Ui::Label(world, "InfoText", line, {780.0f, 100.0f}, {50.0f, 0.0f});
  return line;
}

engine::Ref<engine::GameObject> Text(engine::World& world, const char* name,
                                     engine::GameObject* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  return Ui::Label(world, name, parent, size, at);
}

}  // namespace

// The profile panel has to exist before this runs, because the gold bar is searched for by its
// path. When the search finds nothing, `goldBlock` is left as it was and the rest of the HUD is
// still built.
void HudLayout::Build(engine::World& world, Odin& odin) {
  engine::GameObject* hud = odin.gameObject();
  const engine::Resources& resources = world.resources();
  engine::Ref<Odin> owner(&odin);
  // Turns an Odin method into a button callback. The inner lambda copies the reference and the
  // method pointer, so it can outlive Build, and it tests the reference at each press: once that
  // is empty the press does nothing.
  const auto press = [owner](void (Odin::*operation)()) {
    return [owner, operation] {
      if (Odin* shown = owner.get()) (shown->*operation)();
    };
  };
  // Captures by reference, so unlike the button callbacks it must not be kept after Build returns.
  const auto block = [&](const char* name, engine::Vector2 size, engine::Vector2 at) {
    return Ui::Panel(world, name, hud, size, at);
  };

  // The profile panel's gold bar is the gold block: hidden until gold is unlocked.
  if (engine::GameObject* gold = world.Find(kGoldBlock)) {
    gold->SetActive(false);
    odin.goldBlock = gold;
  }

  // The task block starts off screen, where hideTask sends it.
  engine::GameObject* task = Ui::Picture(world, "TaskBlock", hud, kTaskBlockSize, kTaskBlock);
  // With its centre at x -1430 and a width of 800, the block ends at -1030, well left of the
  // screen edge at -540. The button that brings it back is therefore a child of the HUD and not of
  // the block, or it would be off screen too.
  odin.taskBlock = task;
  odin.taskAvatar = Ui::Picture(world, "TaskAvatar", task, {140.0f, 140.0f}, {-320.0f, 0.0f});
  odin.taskIcon = Ui::Picture(world, "TaskIcon", task, {100.0f, 100.0f}, {-180.0f, 0.0f});
  odin.taskText = Text(world, "TaskText", task, {500.0f, 160.0f}, {120.0f, 0.0f});
  odin.taskCheckImage = Ui::Picture(world, "TaskCheck", task, {80.0f, 80.0f}, {360.0f, 60.0f});
  odin.taskCheckImage->SetActive(false);
  odin.taskOrd = resources.Load<engine::Sprite>(kTaskOrd);
  odin.taskDone = resources.Load<engine::Sprite>(kTaskDone);
  // The ordinary background is the starting one; both sprites are kept on Odin so that the
  // background can be exchanged without another lookup.
  task->GetComponent<engine::Image>()->SetSprite(odin.taskOrd);
  engine::GameObject* taskButton =
      Ui::Button(world, "TaskButton", hud, {120.0f, 120.0f}, kTaskButton, press(&Odin::showTask));
  odin.taskButton = taskButton;
  odin.taskCounter = Text(world, "TaskCounter", taskButton, {60.0f, 60.0f}, {45.0f, 45.0f});

  odin.infoBlock = block("InfoBlock", {900.0f, 240.0f}, kInfoBlock);
  // Only the template is stored here; the info block starts without lines.
  odin.infoPrefab = resources.LoadTemplate(kInfoLine);

  engine::GameObject* ammo = block("AmmoBlock", {240.0f, 100.0f}, kAmmoBlock);
  odin.ammoBlock = ammo;
  engine::GameObject* fill =
      Ui::Picture(world, "WeaponFill", ammo, {240.0f, 20.0f}, {0.0f, -40.0f});
  // The fill starts full. It is 20 high at y -40, so it covers the bottom strip of the 100 high
  // block, from -50 to -30, and stays below the two texts, which end at -20.
  fill->GetComponent<engine::Image>()->SetFillAmount(1.0f);
  odin.weaponDurabilityFill = fill;
  odin.clipValue = Text(world, "ClipValue", ammo, {100.0f, 60.0f}, {-60.0f, 10.0f});
  odin.ammoValue = Text(world, "AmmoValue", ammo, {100.0f, 60.0f}, {60.0f, 10.0f});

  engine::GameObject* enemy = block("EnemyBlock", {600.0f, 120.0f}, kEnemyBlock);
  odin.enemyBlock = enemy;
  odin.enemyTitle = Text(world, "EnemyTitle", enemy, {400.0f, 50.0f}, {30.0f, 35.0f});
  engine::GameObject* barMask =
      Ui::Panel(world, "EnemyBarMask", enemy, {550.0f, 30.0f}, {30.0f, -25.0f});
  odin.enemyBar = Ui::Picture(world, "EnemyBar", barMask, {550.0f, 30.0f});
  odin.enemyFace = Ui::Picture(world, "EnemyFace", enemy, {100.0f, 100.0f}, {-250.0f, 0.0f});
  // Hidden only after its children are built and stored, so Odin holds them all even while the
  // block is not shown.
  enemy->SetActive(false);

  odin.emptyFood = resources.Load<engine::Sprite>(kEmptyFood);
  odin.emptyHeal = resources.Load<engine::Sprite>(kEmptyHeal);
  const engine::Vector2 quick{kQuickButtonSize, kQuickButtonSize};
  odin.foodButton = Ui::Button(world, "FoodButton", hud, quick, kFoodButton, [owner] {
    if (Odin* shown = owner.get()) shown->useInventoryItem(Odin::kFood);
  });
  odin.healButton = Ui::Button(world, "HealButton", hud, quick, kHealButton, [owner] {
    if (Odin* shown = owner.get()) shown->useInventoryItem(Odin::kMedicine);
  });
  // No field keeps this button. Its name comes from Odin's own constant, so the two stay in step
  // if the name changes.
  Ui::Button(world, Odin::kUpgradeButton, hud, quick, kUpgradeButton,
             press(&Odin::showResearchWindow));

  engine::GameObject* finger = Ui::Picture(world, "Finger", hud, {120.0f, 120.0f});
  // The controller has one state, named by Odin's constant, with a clip of 0.6 seconds. The finger
  // gets its mover here as well, and stays inactive until it is needed.
  finger->AddComponent<engine::Animator>()->SetController(
      Ui::Clips("Finger", {Odin::kFingerState}, kFingerTapLength));
  finger->AddComponent<SimpleObjectMove>();
  finger->SetActive(false);
  odin.fingerObj = finger;

  engine::GameObject* minimap =
      Ui::Picture(world, "Minimap", hud, {kMinimapSize, kMinimapSize}, kMinimap);
  // The pins' parent has the minimap's own size, so both share one coordinate range. Like the
  // arrow, it is named by an Odin constant and not stored in a field.
  Ui::Panel(world, Odin::kPinParent, minimap, {kMinimapSize, kMinimapSize});
  Ui::Picture(world, Odin::kPlayerArrow, minimap, {60.0f, 60.0f});

  struct WindowButton {
    const char* name;
    void (Odin::*operation)();
  };
  // Four buttons, 130 apart, have their centres at x 60, 190, 320 and 450. The last one, 110 wide,
  // ends at 505, inside the screen edge at 540; a fifth centred at 580 would not fit.
  float x = kWindowButtons.x;
  for (const WindowButton& button :
       {WindowButton{"SettingsButton", &Odin::showSettingsWindow},
        WindowButton{"GameOverButton", &Odin::showGameOverWindow},
        WindowButton{"ShopButton", &Odin::showShoppingWindow},
        WindowButton{"ProductionButton", &Odin::showProductionWindow}}) {
    Ui::Button(world, button.name, hud, {kWindowButtonSize, kWindowButtonSize},
               {x, kWindowButtons.y}, press(button.operation));
    x += kWindowButtonStep;
  }
}

void RegisterHudTemplates(engine::World& world) {
  for (const char* icon : kTargetSprites) Sprite(world, std::string("targets/") + icon);
  for (const char* path :
       {HudLayout::kEmptyFood, HudLayout::kEmptyHeal, HudLayout::kTaskOrd, HudLayout::kTaskDone})
    Sprite(world, path);
  // The pin's path is also the name BuildPin gives its object.
  world.resources().RegisterTemplate(Odin::kPinTemplate, BuildPin);
  world.resources().RegisterTemplate(HudLayout::kInfoLine, BuildInfoLine);
}
