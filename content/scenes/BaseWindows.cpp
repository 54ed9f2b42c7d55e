/*
 * Assembles two window objects from small helpers and hands them to the router. Box makes a bare
 * rectangle, the other helpers add a graphic or a press handler to it, and the two window builders
 * place the results and store them in the fields of a RestoreBridge or LeavingBase component.
 * Control comes back through the buttons, whose handlers hold a Ref to that component and call it
 * while it is alive. A window reaches the router's field only once it is complete.
 */
#include "content/scenes/BaseWindows.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/windows/LeavingBase.h"
#include "game/windows/RestoreBridge.h"
#include "game/windows/WindowProcessor.h"

namespace {

constexpr int kIconSize = 128;
constexpr engine::Vector2 kWindowSize{1000.0f, 1200.0f};

// A box under `parent` centred at `at` from the parent's middle.
engine::GameObject* Box(engine::World& world, const std::string& name, engine::GameObject* parent,
                        const engine::Vector2& at, const engine::Vector2& size) {
  engine::GameObject* box = world.CreateObject<engine::RectTransform>(name, parent);
  // The cast is valid because the object was created with a RectTransform as its transform; an
  // object made by the plain CreateObject must not be passed through here.
  auto* rect = static_cast<engine::RectTransform*>(box->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return box;
}

engine::GameObject* Picture(engine::World& world, const std::string& name,
                            engine::GameObject* parent, const engine::Vector2& at,
                            const engine::Vector2& size) {
  engine::GameObject* picture = Box(world, name, parent, at, size);
  // Raycasts are off so that a picture does not take a tap meant for a button. Label does the
  // same, which matters more there because some labels cover their whole button.
  picture->AddComponent<engine::Image>()->SetRaycastTarget(false);
  return picture;
}

engine::GameObject* Label(engine::World& world, const std::string& name, engine::GameObject* parent,
                          const engine::Vector2& at, const engine::Vector2& size) {
  engine::GameObject* label = Box(world, name, parent, at, size);
  label->AddComponent<engine::Text>()->SetRaycastTarget(false);
  return label;
}

// A button with its image, pressed by a tap inside its rectangle.
engine::GameObject* Button(engine::World& world, const std::string& name,
                           engine::GameObject* parent, const engine::Vector2& at,
                           const engine::Vector2& size, std::function<void()> press) {
  engine::GameObject* button = Box(world, name, parent, at, size);
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
  return button;
}

// Looks the sprite up by path first. On a miss it creates a square one and registers it under the
// same path, so that a later Load can find it instead of a second sprite being made.
std::shared_ptr<engine::Sprite> Icon(engine::World& world, const char* path) {
  if (auto known = world.resources().Load<engine::Sprite>(path)) return known;
  auto made = engine::Sprite::Create(path, kIconSize, kIconSize);
  world.resources().Register(path, made);
  return made;
}

void BuildRestoreWindow(engine::World& world, WindowProcessor& router) {
  using B = BaseWindowButtons;
  engine::GameObject* object =
      Box(world, "BridgeRestoreWindow", router.gameObject(), {0.0f, 0.0f}, kWindowSize);
  // Switched off before any component or child is added, so the window is not active while its
  // fields are still being filled.
  object->SetActive(false);
  auto* window = object->AddComponent<RestoreBridge>();
  // The press handlers outlive this function, so each copies this Ref and tests it when pressed; a
  // press after the window is gone does nothing.
  engine::Ref<RestoreBridge> ref = window;
  window->restoreHeader = Label(world, "Header", object, {0.0f, 450.0f}, {800.0f, 100.0f});
  window->restoreItem1 = Picture(world, "Item1", object, {-250.0f, 150.0f}, {200.0f, 200.0f});
  window->restoreItem2 = Picture(world, "Item2", object, {250.0f, 150.0f}, {200.0f, 200.0f});
  window->restoreItemCount1 = Label(world, "Count1", object, {-250.0f, -20.0f}, {300.0f, 80.0f});
  window->restoreItemCount2 = Label(world, "Count2", object, {250.0f, -20.0f}, {300.0f, 80.0f});
  // The left column at x = -250 passes 1 and the right one at x = 250 passes 2, in step with Item1
  // and Item2 above.
  Button(world, "Material1Button", object, B::kFirstMaterial, B::kMaterialSize, [ref] {
    if (ref) ref->InvestResource(1);
  });
  Button(world, "Material2Button", object, B::kSecondMaterial, B::kMaterialSize, [ref] {
    if (ref) ref->InvestResource(2);
  });
  engine::GameObject* restore =
      Button(world, "RestoreButton", object, B::kRestore, B::kRestoreSize, [ref] {
        if (ref) ref->DoRestore();
      });
  window->restoreButton = restore;
  window->restoreButtonText = Label(world, "Label", restore, {0.0f, 0.0f}, B::kRestoreSize);
  Button(world, "CloseButton", object, B::kClose, B::kCloseSize, [ref] {
    if (ref) ref->closeRestore();
  });
  router.BridgeRestoreWindow = object;
}

void BuildLeaveBaseWindow(engine::World& world, WindowProcessor& router) {
  using B = BaseWindowButtons;
  engine::GameObject* object =
      Box(world, "LeaveBaseWarningWindow", router.gameObject(), {0.0f, 0.0f}, kWindowSize);
  object->SetActive(false);
  Picture(world, "BackgroundImage", object, {0.0f, 0.0f}, kWindowSize);
  auto* window = object->AddComponent<LeavingBase>();
  engine::Ref<LeavingBase> ref = window;
  window->iconFood = Icon(world, BaseWindowSprites::kIconFood);
  window->iconEnergy = Icon(world, BaseWindowSprites::kIconEnergy);
  window->typeIcon = Picture(world, "TypeIcon", object, {0.0f, 350.0f}, {200.0f, 200.0f});
  window->textObject = Label(world, "Text", object, {0.0f, 100.0f}, {800.0f, 200.0f});
  // One handler serves both buttons and carries nothing about which was pressed, so clickButton
  // cannot learn it from the call.
  const auto press = [ref] {
    if (ref) ref->clickButton();
  };
  window->buttonObjectFood =
      Button(world, "CampfireButton", object, B::kCampfire, B::kWarningButtonSize, press);
  window->buttonObjectEnergy =
      Button(world, "BedButton", object, B::kBed, B::kWarningButtonSize, press);
  // The parent is read back from the field set above, so the buttons must be assigned before their
  // labels are made.
  window->buttonTextObjectFood =
      Label(world, "Label", window->buttonObjectFood.get(), {0.0f, 0.0f}, B::kWarningButtonSize);
  window->buttonTextObjectEnergy =
      Label(world, "Label", window->buttonObjectEnergy.get(), {0.0f, 0.0f}, B::kWarningButtonSize);
  router.LeaveBaseWarningWindow = object;
}

}  // namespace

// A second call for the same router would create another pair of windows and overwrite both
// fields, leaving the first pair under the router's object.
void BuildBaseWindows(WindowProcessor& router) {
  engine::World& world = router.world();
  BuildRestoreWindow(world, router);
  BuildLeaveBaseWindow(world, router);
}
