/*
 * Provides two builder functions, for a window and for a floating text, and registers them as
 * templates along with the sprites that go with them. RegisterRouterTemplates hands the builders
 * over uncalled, under the names in RouterTemplates. Each builder makes its tree under the parent
 * it is given, connects its component to the children it needs, and returns the root.
 */
#include "content/scenes/RouterTemplates.h"

#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/hud/ConsumeAnimUpdate.h"
#include "game/windows/NoMoneyWnd.h"

namespace {

using Ui = UiPanels;

constexpr engine::Vector2 kScreen{2732.0f, 2048.0f};
constexpr engine::Vector2 kBody{1400.0f, 1000.0f};
// Offers are placed 440 apart, so this width leaves 60 units between neighbours.
constexpr engine::Vector2 kOffer{380.0f, 420.0f};
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 64;
constexpr int kIconSize = 128;

// The root and "Content" each have a CanvasGroup, so the content's alpha can be changed without
// touching the background's.
engine::GameObject* BuildNoMoneyWindow(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Ui::Panel(world, "NoMoneyWindow", parent, kScreen);
  root->AddComponent<engine::CanvasGroup>();
  Ui::Panel(world, "Background", root, kScreen)->AddComponent<engine::Image>();
  engine::GameObject* content = Ui::Panel(world, "Content", root, kBody);
  content->AddComponent<engine::CanvasGroup>();
  Ui::Picture(world, "Frame", content, kBody);
  Ui::Label(world, "Title", content, {1000.0f, 100.0f}, {0.0f, 420.0f});
  Ui::Label(world, "SubTitle", content, {1000.0f, 70.0f}, {0.0f, 320.0f});
  // Offers 1, 2 and 3 are centred at -440, 0 and 440.
  for (int i = 1; i <= NoMoneyWnd::kOffers; ++i) {
    engine::GameObject* offer =
        Ui::Panel(world, "NoMoneyOffer" + std::to_string(i), content, kOffer,
                  {-440.0f + 440.0f * static_cast<float>(i - 1), 0.0f});
    offer->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // Both icons lie on the same spot and start inactive, so an offer shows neither until one is
    // switched on. The names repeat in every offer, so a search for an icon must start from its
    // own offer.
    for (const char* icon : {"IconMoney", "IconGold"})
      Ui::Picture(world, icon, offer, {120.0f, 120.0f}, {0.0f, 80.0f})->SetActive(false);
  }
  // The plus signs stand at -220 and 220, midway between neighbouring offer centres.
  Ui::Picture(world, "Plus1", content, {80.0f, 80.0f}, {-220.0f, 0.0f});
  Ui::Picture(world, "Plus2", content, {80.0f, 80.0f}, {220.0f, 0.0f});
  Ui::Label(world, "NewPrice", content, {300.0f, 80.0f}, {0.0f, -340.0f});
  // The component is added before the button because the press handler needs a reference to it and
  // the button is stored in its field.
  auto* window = root->AddComponent<NoMoneyWnd>();
  engine::Ref<NoMoneyWnd> owner(window);
  window->buttonClose =
      Ui::Button(world, "ButtonClose", content, RouterTemplates::kNoMoneyCloseSize,
                 RouterTemplates::kNoMoneyClose, [owner] {
                   if (NoMoneyWnd* shown = owner.get()) shown->Close();
                 });
  return root;
}

engine::GameObject* BuildConsumeAnim(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Ui::Picture(world, "ConsumeAnim", parent, {96.0f, 96.0f});
  engine::GameObject* text = Ui::Panel(world, "Damage", root, {200.0f, 80.0f}, {110.0f, 0.0f});
  auto* label = text->AddComponent<engine::RichText>();
  label->SetRaycastTarget(false);
  auto* popup = root->AddComponent<ConsumeAnimUpdate>();
  popup->damage = label;
  // Both sprites are looked up when the object is built, so they must be in the resources by then.
  popup->foodSprite = world.resources().Load<engine::Sprite>(RouterTemplates::kFoodPlus);
  popup->healthSprite = world.resources().Load<engine::Sprite>(RouterTemplates::kHealthPlus);
  return root;
}

}  // namespace

void RegisterRouterTemplates(engine::World& world) {
  engine::Resources& resources = world.resources();
  resources.RegisterTemplate(RouterTemplates::kNoMoneyWindow, BuildNoMoneyWindow);
  // These are registered ahead of the kConsumeAnim template, whose builder loads them by the same
  // names.
  for (const char* picture : {RouterTemplates::kFoodPlus, RouterTemplates::kHealthPlus})
    resources.Register(picture, engine::Sprite::Create(picture, kIconSize, kIconSize));
  resources.RegisterTemplate(RouterTemplates::kConsumeAnim, BuildConsumeAnim);
  for (const char* cell : {RouterTemplates::kEnergyFull, RouterTemplates::kEnergyEmpty})
    resources.Register(cell, engine::Sprite::Create(cell, kCellWidth, kCellHeight));
  resources.Register(RouterTemplates::kNoBackpack,
                     engine::Sprite::Create(RouterTemplates::kNoBackpack, kIconSize, kIconSize));
}
