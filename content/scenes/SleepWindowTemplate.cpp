/*
 * Builds the sleep window's object tree as a template and registers the sprites it is drawn with.
 * RegisterSleepWindowTemplate adds the digits and the two cell pictures first, then the builder.
 * The builder lays out cells, clock and price, hands them to a SleepWindowController on the root,
 * and ties both buttons to that controller.
 */
#include "content/scenes/SleepWindowTemplate.h"

#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/SleepWindowController.h"
#include "game/ui/Window.h"

namespace {

using Ui = UiPanels;

constexpr float kCellWidth = 60.0f;
constexpr float kCellGap = 10.0f;
constexpr float kDigitWidth = 48.0f;
constexpr float kDigitHeight = 72.0f;

// Registers a sprite only if the name does not load yet, so an existing one is kept.
void Sprite(engine::World& world, const std::string& name, int width, int height) {
  if (!world.resources().Load<engine::Sprite>(name))
    world.resources().Register(name, engine::Sprite::Create(name, width, height));
}

engine::GameObject* BuildSleepWindow(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root =
      Ui::Panel(world, SleepWindowLayout::kTemplate, parent, {1400.0f, 900.0f});
  root->AddComponent<engine::CanvasGroup>();
  Ui::Panel(world, "Background", root, {2732.0f, 2048.0f})->AddComponent<engine::Image>();
  engine::GameObject* content = Ui::Panel(world, "Content", root, {1400.0f, 900.0f});
  content->AddComponent<engine::CanvasGroup>();

  engine::GameObject* cells =
      Ui::Panel(world, "EnergyGroup", content, {1000.0f, 80.0f}, {0.0f, 150.0f});
  for (int i = 1; i <= SleepWindowController::kMaxEnergy; ++i) {
    // Cell 7 is the middle of 13, and centres are 70 apart: cell 1 stands at -420, cell 7 at 0 and
    // cell 13 at 420. If kMaxEnergy changes, the 7 must change too, or the row is no longer
    // centred.
    const float x = (static_cast<float>(i) - 7.0f) * (kCellWidth + kCellGap);
    Ui::Picture(world, "Image" + std::to_string(i), cells, {kCellWidth, 80.0f}, {x, 0.0f});
  }
  engine::GameObject* clock = Ui::Panel(world, "Clock", content, {500.0f, 100.0f}, {0.0f, 300.0f});
  const char* digits[] = {"Hours1", "Hours2", "Mins1", "Mins2", "Secs1", "Secs2"};
  // The integer division i / 2 gives the pair, 0 to 2, and shifts it by -30, 0 or 30. The digits
  // stand at -170, -114, -28, 28, 114 and 170: 56 apart inside a pair, 86 across pairs.
  for (int i = 0; i < 6; ++i) {
    // A gap between the pairs.
    const float x = (static_cast<float>(i) - 2.5f) * (kDigitWidth + 8.0f) +
                    static_cast<float>(i / 2 - 1) * 30.0f;
    Ui::Picture(world, digits[i], clock, {kDigitWidth, kDigitHeight}, {x, 0.0f});
  }
  engine::GameObject* price = Ui::Label(world, "Cost", content, {200.0f, 60.0f}, {250.0f, -200.0f});

  auto* window = root->AddComponent<Window>();
  auto* sleep = root->AddComponent<SleepWindowController>();
  sleep->energyGroup = cells;
  sleep->clock = clock;
  // The cell sprites are fetched while the window is built, so they have to be registered before
  // the template is used.
  sleep->fullEnergy = world.resources().Load<engine::Sprite>(SleepWindowLayout::kFullCell);
  sleep->emptyEnergy = world.resources().Load<engine::Sprite>(SleepWindowLayout::kEmptyCell);
  sleep->cost = price->GetComponent<engine::TextGraphic>();
  sleep->window = window;
  // The handlers hold this reference and check it, so a press without a live controller does
  // nothing.
  engine::Ref<SleepWindowController> ref(sleep);
  Ui::Button(world, "WakeUpButton", content, SleepWindowLayout::kButtonSize,
             SleepWindowLayout::kWakeUp, [ref] {
               if (ref) ref->WakeUpNeo();
             });
  Ui::Button(world, "RestoreButton", content, SleepWindowLayout::kButtonSize,
             SleepWindowLayout::kRestore, [ref] {
               if (ref) ref->InstantRestoreButton();
             });
  return root;
}

}  // namespace

void RegisterSleepWindowTemplate(engine::World& world) {
  // Each digit's sprite is named by the single character, "0" to "9", and has the size of a clock
  // picture.
  for (char digit = '0'; digit <= '9'; ++digit)
    Sprite(world, std::string(1, digit), static_cast<int>(kDigitWidth),
           static_cast<int>(kDigitHeight));
  Sprite(world, SleepWindowLayout::kFullCell, static_cast<int>(kCellWidth), 80);
  Sprite(world, SleepWindowLayout::kEmptyCell, static_cast<int>(kCellWidth), 80);
  world.resources().RegisterTemplate(SleepWindowLayout::kTemplate, BuildSleepWindow);
}
