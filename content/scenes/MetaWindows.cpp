/*
 * Builds the level-up, settings and game-over windows as hidden children of the router's object
 * and stores each in the router's matching field. All three start from FixedWindow, which supplies
 * the background, the popup and the opening fade; the builder then adds a controller and fills the
 * popup. Button callbacks hold a checked reference to that controller and forward the press to one
 * of its methods. Sprites are looked up in the world's resources first and created only where none
 * is found, so pictures that are already registered are kept.
 */
#include "content/scenes/MetaWindows.h"

#include <memory>
#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/windows/GameOverWndController.h"
#include "game/windows/LevelUpWindowController.h"
#include "game/windows/OpeningFade.h"
#include "game/windows/SettingsController.h"
#include "game/windows/WindowProcessor.h"

namespace {

using Ui = UiPanels;

// Sizes given to sprites created here when the resources hold none under that name.
constexpr int kToggleSpriteSize = 128;
constexpr int kDigitWidth = 80;
constexpr int kDigitHeight = 120;
// The background covers this whole area, while the popup's contents are placed relative to its
// centre, which coincides with the middle of the window.
constexpr engine::Vector2 kScreen{2000.0f, 1200.0f};
constexpr engine::Vector2 kPopupSize{1300.0f, 1000.0f};
// Seconds of the glows' fades and of the confirm button's tap.
constexpr float kFadeTime = 1.0f;
constexpr float kTapTime = 0.3f;

}  // namespace

engine::GameObject* FixedWindow(engine::World& world, const char* name, engine::GameObject* parent,
                                engine::GameObject*& popup) {
  engine::GameObject* window = Ui::Panel(world, name, parent, kScreen);
  // The window is switched off before anything is added to it, so its parts are built under an
  // inactive parent.
  window->SetActive(false);
  // The background is created before the popup and therefore lies behind it. Its colour is white
  // with alpha 0, so it is invisible at first.
  Ui::Panel(world, "BackgroundImage", window, kScreen)
      ->AddComponent<engine::Image>()
      ->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  popup = Ui::Panel(world, "Popup", window, kPopupSize);
  // One canvas group controls the alpha of everything under the popup, including the parts the
  // callers add later, so a single value fades them all.
  popup->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
  Ui::Picture(world, "PopupFrame", popup, kPopupSize);
  // The fade is added once the background and popup exist, since those are the two objects it has
  // to work on.
  window->AddComponent<OpeningFade>();
  return window;
}

namespace {

void BuildLevelUpWindow(engine::World& world, WindowProcessor& router) {
  engine::GameObject* popup = nullptr;
  engine::GameObject* window = FixedWindow(world, "LevelUpWindow", router.gameObject(), popup);
  auto* controller = window->AddComponent<LevelUpWindowController>();
  // The button callbacks outlive this function, so they keep this reference and test it on each
  // press instead of holding the bare pointer.
  engine::Ref<LevelUpWindowController> ref(controller);
  Ui::Label(world, "LevelupTitle", popup, {900.0f, 100.0f}, {0.0f, 400.0f});
  // Pairs the prefix of a stat's object names with the controller method its button calls, so that
  // one loop can build all four.
  struct Stat {
    const char* prefix;
    void (LevelUpWindowController::*press)();
  };
  // The order must follow MetaWindowButtons::kStats, because the same index picks the position.
  // The first entry is named "Attack" in the objects but calls PowerButtonHandler.
  const Stat stats[4] = {{"Attack", &LevelUpWindowController::PowerButtonHandler},
                         {"Speed", &LevelUpWindowController::SpeedButtonHandler},
                         {"Health", &LevelUpWindowController::HealthButtonHandler},
                         {"Accuracy", &LevelUpWindowController::AccuracyButtonHandler}};
  for (int i = 0; i < 4; ++i) {
    const std::string prefix = stats[i].prefix;
    // The method pointer is copied into the callback: the stats array is local and is gone by the
    // time a button can be pressed.
    engine::GameObject* button =
        Ui::Button(world, prefix + "Button", popup, MetaWindowButtons::kStatSize,
                   MetaWindowButtons::kStats[i], [ref, press = stats[i].press] {
                     if (ref) (ref.get()->*press)();
                   });
    // The glow is a child of its button and has its own animator, so the four glows can fade in
    // and out independently.
    Ui::Picture(world, prefix + "Glow", button, MetaWindowButtons::kStatSize)
        ->AddComponent<engine::Animator>()
        ->SetController(Ui::Clips("StatGlow", {"FadeIn", "FadeOut"}, kFadeTime));
    Ui::Label(world, prefix + "ButtonText", button, {240.0f, 80.0f}, {0.0f, -80.0f});
    Ui::Picture(world, prefix + "Arrow", button, {60.0f, 60.0f}, {90.0f, -80.0f});
  }
  engine::GameObject* ok = Ui::Button(world, "OkButton", popup, MetaWindowButtons::kOkSize,
                                      MetaWindowButtons::kOk, [ref] {
                                        if (ref) ref->OkButtonHandler();
                                      });
  ok->AddComponent<engine::Animator>()->SetController(
      Ui::Clips("OkButton", {"ButtonTap"}, kTapTime));
  Ui::Label(world, "OkButtonText", ok, {360.0f, 100.0f});
  router.levelUpWindow = window;
}

std::shared_ptr<engine::Sprite> ToggleSprite(engine::World& world, const char* path) {
  // Loading first means that a second build reuses the registered sprite, and that a picture
  // registered earlier under the path is not overwritten.
  if (auto known = world.resources().Load<engine::Sprite>(path)) return known;
  auto made = engine::Sprite::Create(path, kToggleSpriteSize, kToggleSpriteSize);
  world.resources().Register(path, made);
  return made;
}

void BuildSettingsWindow(engine::World& world, WindowProcessor& router) {
  engine::GameObject* popup = nullptr;
  engine::GameObject* window = FixedWindow(world, "SettingsWindow", router.gameObject(), popup);
  auto* settings = window->AddComponent<SettingsController>();
  engine::Ref<SettingsController> ref(settings);
  // The controller receives both pictures of each toggle, so that it can swap them when the
  // setting changes.
  settings->soundToggleButtonOn = ToggleSprite(world, MetaWindowSprites::kSoundOn);
  settings->soundToggleButtonOff = ToggleSprite(world, MetaWindowSprites::kSoundOff);
  settings->musicToggleButtonOn = ToggleSprite(world, MetaWindowSprites::kMusicOn);
  settings->musicToggleButtonOff = ToggleSprite(world, MetaWindowSprites::kMusicOff);
  settings->soundToggleButton =
      Ui::Button(world, "SoundButton", popup, MetaWindowButtons::kToggleSize,
                 MetaWindowButtons::kSound, [ref] {
                   if (ref) ref->ToggleSound();
                 });
  settings->musicToggleButton =
      Ui::Button(world, "MusicButton", popup, MetaWindowButtons::kToggleSize,
                 MetaWindowButtons::kMusic, [ref] {
                   if (ref) ref->ToggleMusic();
                 });
  for (int i = 0; i < 4; ++i) {
    // Difficulties count from 1 while the controller's arrays count from 0: the row "Diff1" calls
    // SwitchDiff(1) and keeps its parts at index 0.
    const int difficulty = i + 1;
    engine::GameObject* row =
        Ui::Button(world, "Diff" + std::to_string(difficulty), popup, MetaWindowButtons::kDiffSize,
                   MetaWindowButtons::kDiffs[i], [ref, difficulty] {
                     if (ref) ref->SwitchDiff(difficulty);
                   });
    // The child names repeat in every row, so the arrays are what tells the rows apart. All four
    // must be filled with the same index.
    settings->DiffSelected[i] = Ui::Picture(world, "Selected", row, MetaWindowButtons::kDiffSize);
    settings->DiffNames[i] = Ui::Label(world, "Name", row, {240.0f, 80.0f});
    settings->DiffLocks[i] = Ui::Picture(world, "Lock", row, {60.0f, 60.0f}, {90.0f, 60.0f});
    settings->DiffOKs[i] = Ui::Picture(world, "OK", row, {60.0f, 60.0f}, {-90.0f, 60.0f});
  }
  Ui::Button(world, "CloseButton", popup, MetaWindowButtons::kCloseSize, MetaWindowButtons::kClose,
             [ref] {
               if (ref) ref->closeButton();
             });
  router.settingsWindow = window;
}

void BuildGameOverWindow(engine::World& world, WindowProcessor& router) {
  // Digit sprites are registered under one-character names, "0" to "9", with no folder in front.
  // This happens before the window is built, so the pictures are available to anything that shows
  // the time.
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string name(1, digit);
    if (!world.resources().Load<engine::Sprite>(name))
      world.resources().Register(name, engine::Sprite::Create(name, kDigitWidth, kDigitHeight));
  }
  engine::GameObject* popup = nullptr;
  engine::GameObject* window = FixedWindow(world, "GameOverWindow", router.gameObject(), popup);
  auto* controller = window->AddComponent<GameOverWndController>();
  engine::Ref<GameOverWndController> ref(controller);
  Ui::Label(world, "GameoverTitle", popup, {900.0f, 100.0f}, {0.0f, 400.0f});
  const char* units[4] = {"Weeks", "Days", "Hours", "Minutes"};
  for (int i = 0; i < 4; ++i) {
    // Units are 300 apart: "Weeks" is centred at -450 and "Minutes" at 450. Each has two digit
    // pictures 45 to either side, so those of "Weeks" stand at -495 and -405; being 80 wide, they
    // leave a gap of 10.
    const float x = -450.0f + 300.0f * static_cast<float>(i);
    const std::string unit = units[i];
    Ui::Picture(world, unit + "1", popup, {80.0f, 120.0f}, {x - 45.0f, 150.0f});
    Ui::Picture(world, unit + "2", popup, {80.0f, 120.0f}, {x + 45.0f, 150.0f});
    Ui::Label(world, unit + "Text", popup, {240.0f, 60.0f}, {x, 50.0f});
  }
  engine::GameObject* paid = Ui::Button(world, "Button1", popup, MetaWindowButtons::kRestartSize,
                                        MetaWindowButtons::kPaidRestart, [ref] {
                                          if (ref) ref->SaveAmmoButton();
                                        });
  paid->AddComponent<engine::Animator>()->SetController(
      Ui::Clips("GameOverButton", {"ButtonTap"}, kTapTime));
  Ui::Label(world, "SaveAmmoText", paid, {400.0f, 60.0f}, {0.0f, 30.0f});
  engine::GameObject* price = Ui::Label(world, "PriceValue", paid, {200.0f, 60.0f}, {0.0f, -40.0f});
  // The price has an animator separate from its button's, so the shake and the tap can play
  // without disturbing each other.
  price->AddComponent<engine::Animator>()->SetController(
      Ui::Clips("Price", {"ErrorShake"}, kTapTime));
  // The controller is handed the price label directly, unlike the other labels of this window,
  // which can be reached only by name.
  controller->priceValue = price;
  // This button has the same size and tap clip as the paid one but no price label, and calls
  // RestartButton instead.
  engine::GameObject* free = Ui::Button(world, "Button2", popup, MetaWindowButtons::kRestartSize,
                                        MetaWindowButtons::kFreeRestart, [ref] {
                                          if (ref) ref->RestartButton();
                                        });
  free->AddComponent<engine::Animator>()->SetController(
      Ui::Clips("GameOverButton", {"ButtonTap"}, kTapTime));
  Ui::Label(world, "RestartText", free, {400.0f, 60.0f});
  router.gameoverWindow = window;
}

}  // namespace

void BuildMetaWindows(WindowProcessor& router) {
  // The world is taken from the router, so the windows are created in the world where the router
  // itself lives. Calling this twice for one router would add a second set of windows and point
  // its fields at those.
  engine::World& world = router.world();
  BuildLevelUpWindow(world, router);
  BuildSettingsWindow(world, router);
  BuildGameOverWindow(world, router);
}
