/*
 * Builds the object trees of the story's interface in code: the popup, the tasks window with its
 * rows, targets and terms, the characters' tasks panel with its prizes, and the tutorial's hand.
 * RegisterStoryTemplates files the builder functions under resource paths; a builder takes a world
 * and a parent and returns the root it made. The builders rest on a few helpers, with Panel at the
 * bottom making each positioned object and the others adding an image, a text or a group to it.
 * Only a few parts are handed to controllers as fields; the rest are told apart by object name,
 * which the compiler can't check when one is renamed.
 */
#include "content/scenes/StoryTemplates.h"

#include <memory>
#include <string>

#include "content/scenes/MetaWindowTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaObject.h"
#include "game/core/SpritesCatalog.h"
#include "game/story/CharsTaskController.h"
#include "game/story/PopupButton.h"
#include "game/story/PopupController.h"
#include "game/story/TaskPrize.h"
#include "game/story/TasksWndController.h"
#include "game/ui/BuildingBar.h"
#include "game/ui/DropHandler.h"
#include "game/ui/ImageEffect.h"
#include "game/ui/ScrollTable.h"

namespace {

// The popup's animations: it opens and closes in 0.3 s, the button's press
// takes 0.2 s; the closing and the press end in their "ended" events.
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.3f;
constexpr float kPressTime = 0.2f;
// The task icon's own animation while it flies to the corner.
constexpr float kIconFlyTime = 0.6f;

engine::GameObject* Panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 at = {0.0f, 0.0f}) {
  // The object is created with a RectTransform as its transform, which is what makes the
  // static_cast below valid. Offsets run right and up from the parent's middle, so a negative y
  // lies lower.
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

// A state of one clip that shares its name, with the length in seconds. Without `endEvent` the
// clip ends silently.
engine::AnimatorState State(const std::string& name, float length, bool loop,
                            const char* endEvent = nullptr) {
  engine::AnimatorState state;
  state.name = name;
  state.clip.name = name;
  state.clip.length = length;
  state.clip.loop = loop;
  if (endEvent) {
    engine::AnimationEvent ended;
    // The time is a fraction of the clip, so 1.0 is its end whatever the length: for the 0.3 s
    // closing clip the event is due at 0.3 s.
    ended.normalizedTime = 1.0f;
    // The handler is named by a string, so renaming the method that receives it compiles but
    // breaks the link.
    ended.function = endEvent;
    ended.stringParameter = "ended";
    state.clip.events.push_back(ended);
  }
  return state;
}

// A transition with the single condition that the bool `flag` is on. HandAnimations relies on
// there being exactly one condition when it turns the test round.
engine::AnimatorTransition OnFlag(const std::string& from, const std::string& to,
                                  const std::string& flag) {
  engine::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  engine::AnimatorCondition condition;
  condition.mode = engine::AnimatorConditionMode::If;
  condition.parameter = flag;
  transition.conditions.push_back(condition);
  return transition;
}

// Hidden until "IsReady", open until "IsUsed", then the closing clip.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "StoryPopup";
  // The flags are declared under the same names that the transitions below test; a name changed in
  // one place only would leave its transition without a parameter.
  for (const char* flag : {"IsReady", "IsUsed"}) {
    engine::AnimatorParameter parameter;
    parameter.name = flag;
    parameter.type = engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Hidden";
  // Only the closing clip reports its end. No transition leaves "Close", so the controller doesn't
  // return to "Hidden" by itself.
  layer.states = {State("Hidden", 1.0f, true), State("Open", kOpenTime, false),
                  State("Close", kCloseTime, false, "OnAnimationClose")};
  // "IsUsed" is tested only from "Open": set while the popup is still hidden, it has no effect
  // until "IsReady" has opened it.
  layer.transitions = {OnFlag("Hidden", "Open", "IsReady"), OnFlag("Open", "Close", "IsUsed")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

// This controller has no parameters and no transitions, so nothing in it leads from "Idle" to
// "ButtonPress" or back: the press has to be started by playing the state by name. Its end calls
// "OnButtonAnimation".
std::shared_ptr<const engine::AnimatorController> ButtonAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "StoryPopupButton";
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  layer.states = {State("Idle", 1.0f, true),
                  State("ButtonPress", kPressTime, false, "OnButtonAnimation")};
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The popup stands in the middle of its canvas: the picture on the left, the
// text and the task line on the right, the button below.
engine::GameObject* BuildPopup(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "StoryPopup", parent, {1000.0f, 720.0f}, {0.0f, 60.0f});
  root->AddComponent<engine::Animator>()->SetController(PopupAnimations());
  root->AddComponent<PopupController>();
  // As large as the root and created first, so the later children lie over it.
  Panel(world, "Background", root, {1000.0f, 720.0f})->AddComponent<engine::Image>();
  Panel(world, "AvatarIcon", root, {260.0f, 260.0f}, {-330.0f, 90.0f})
      ->AddComponent<engine::Image>();
  Panel(world, "MainText", root, {600.0f, 280.0f}, {150.0f, 120.0f})
      ->AddComponent<engine::RichText>();
  engine::GameObject* task = Panel(world, "Task", root, {600.0f, 90.0f}, {150.0f, -90.0f});
  engine::GameObject* icon = Panel(world, "TaskIcon", task, {72.0f, 72.0f});
  icon->AddComponent<engine::Image>();
  auto* fly = icon->AddComponent<engine::Animation>();
  // State is used here only for the clip it fills in; the state around it is dropped, since an
  // Animation component plays bare clips without a controller.
  fly->AddClip(State("TaskIconFly", kIconFlyTime, false).clip);
  fly->clip = "TaskIconFly";
  // The icon stays still when the popup appears; the flight has to be started explicitly.
  fly->playAutomatically = false;
  Panel(world, "TaskText", task, {520.0f, 90.0f})->AddComponent<engine::RichText>();
  engine::GameObject* button = Panel(world, "Button", root, {360.0f, 110.0f}, {0.0f, -260.0f});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  // The button has an Animator of its own, apart from the popup's, so its press can play while the
  // popup remains in "Open".
  button->AddComponent<engine::Animator>()->SetController(ButtonAnimations());
  button->AddComponent<PopupButton>();
  return root;
}

// ---- the tasks window

engine::GameObject* Picture(engine::World& world, const std::string& name,
                            engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 at = {0.0f, 0.0f}, bool shown = true) {
  engine::GameObject* go = Panel(world, name, parent, size, at);
  go->AddComponent<engine::Image>();
  // A picture that isn't shown is still built whole, so code that needs it later only has to
  // activate it.
  go->SetActive(shown);
  return go;
}

// The object's name isn't its text: the RichText is left unfilled here.
engine::GameObject* Label(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 at = {0.0f, 0.0f}) {
  engine::GameObject* go = Panel(world, name, parent, size, at);
  go->AddComponent<engine::RichText>();
  return go;
}

// The parts of a percentage bar: its fill, its value and its title.
void BarParts(engine::World& world, engine::GameObject* barObject) {
  // Sized for a bar of 900 by 60, which is what both callers pass; another bar size needs these
  // numbers changed as well.
  Picture(world, "BuildingBarFill", barObject, {900.0f, 60.0f});
  Label(world, "BuildingBarValue", barObject, {200.0f, 60.0f});
  // Centred at -300 and 300 wide, the title covers -450 to -150, the left third of the bar, clear
  // of the value, which covers -100 to 100.
  Label(world, "BuildingBarTitle", barObject, {300.0f, 60.0f}, {-300.0f, 0.0f});
  barObject->AddComponent<BuildingBar>();
}

// A panel faded in and out as one.
engine::GameObject* Group(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 at) {
  // The CanvasGroup's alpha applies to the whole subtree, so one value fades all the children
  // together.
  engine::GameObject* go = Panel(world, name, parent, size, at);
  go->AddComponent<engine::CanvasGroup>();
  return go;
}

// The window: the list on the left, the details on the right, the close
// button in the top right corner. The details hold the target's picture
// ("TargetLayout", or "TargetLayout2" for a building) and three layouts of
// terms, of which the task's one is shown.
engine::GameObject* BuildTasksWindow(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "TasksWindow", parent, {2200.0f, 1300.0f});
  root->AddComponent<engine::CanvasGroup>();
  auto* window = root->AddComponent<TasksWndController>();
  Picture(world, "Background", root, {2200.0f, 1300.0f});
  engine::GameObject* content = Panel(world, "Content", root, {2200.0f, 1300.0f});

  // The list covers x from -1050 to -250 (800 wide, centred at -650) and the details from -250 to
  // 1050, so the two meet without overlapping. Widening one means moving the other.
  engine::GameObject* list = Group(world, "TasksList", content, {800.0f, 1100.0f}, {-650.0f, 0.0f});
  Label(world, "ListTitle", list, {700.0f, 80.0f}, {0.0f, 500.0f});
  engine::GameObject* scroll = Panel(world, "ScrollView", list, {760.0f, 900.0f}, {0.0f, -50.0f});
  // The height starts at 0 because no task rows are made here; BuildTaskRow builds those
  // separately.
  engine::GameObject* rows = Panel(world, "SVContent", scroll, {760.0f, 0.0f});
  engine::GameObject* divider = Panel(world, "Devider", rows, {740.0f, 60.0f});
  Label(world, "DeviderTitle", divider, {700.0f, 60.0f});
  // Hidden, so that a list not yet filled shows no stray heading.
  divider->SetActive(false);

  engine::GameObject* details =
      Group(world, "TaskDetails", content, {1300.0f, 1100.0f}, {400.0f, 0.0f});
  Label(world, "TaskTitle", details, {1200.0f, 80.0f}, {0.0f, 560.0f});
  Label(world, "TargetName", details, {1200.0f, 60.0f}, {0.0f, 492.0f});
  // Starts empty and active, while "TargetLayout2" comes with its picture and starts hidden.
  Panel(world, "TargetLayout", details, {800.0f, 400.0f});
  engine::GameObject* building = Panel(world, "TargetLayout2", details, {600.0f, 400.0f});
  Picture(world, "TargetBuilding", building, {400.0f, 300.0f});
  building->SetActive(false);
  for (int cells : {2, 3}) {
    // The cell count is part of the name: "TermsLayout_2" and "TermsLayout_3". Both lie in the
    // same place as "TermsLayout_Bar", so all three start hidden and only one should be active at
    // a time.
    engine::GameObject* terms = Panel(world, "TermsLayout_" + std::to_string(cells), details,
                                      {1200.0f, 260.0f}, {0.0f, -300.0f});
    // Cells are spaced 400 apart around the middle: two stand at -200 and 200, three at -400, 0
    // and 400. Being 360 wide they leave gaps of 40, and three take 1160 of the layout's 1200.
    for (int i = 0; i < cells; ++i)
      Panel(world, "Cell" + std::to_string(i), terms, {360.0f, 240.0f},
            {(static_cast<float>(i) - (cells - 1) * 0.5f) * 400.0f, 0.0f});
    terms->SetActive(false);
  }
  engine::GameObject* barLayout =
      Panel(world, "TermsLayout_Bar", details, {1200.0f, 120.0f}, {0.0f, -300.0f});
  engine::GameObject* barObject = Panel(world, "BuildingBar", barLayout, {900.0f, 60.0f});
  BarParts(world, barObject);
  barLayout->SetActive(false);

  // A child of the root and not of "Content", so hiding or moving the content leaves the button in
  // place. Its right edge is at 1020 + 60 = 1080, 20 inside the window's edge at 1100.
  engine::GameObject* close =
      Panel(world, "ButtonClose", root, {120.0f, 120.0f}, {1020.0f, 580.0f});
  close->AddComponent<engine::Image>();
  auto* button = close->AddComponent<engine::Button>();
  // The listener keeps a Ref by value and asks it for the controller at each click, so a click
  // that comes after the controller is gone does nothing. A captured raw pointer would dangle
  // there.
  engine::Ref<TasksWndController> owner(window);
  button->onClick.AddListener([owner] {
    if (TasksWndController* opened = owner.get()) opened->Close();
  });
  return root;
}

// A row: the giver's picture, the task's icon and text, and the highlight of
// the selected row.
engine::GameObject* BuildTaskRow(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "TaskRow", parent, {740.0f, 120.0f});
  root->AddComponent<engine::Image>();
  // The Button sits on the row's root, next to an Image of the full row size, so the row as a
  // whole is the click area.
  root->AddComponent<engine::Button>();
  // The highlight fills the row and is the first child, so the avatar, icon and text stay visible
  // over it. It starts hidden: a new row is unselected.
  Picture(world, "BgSelected", root, {740.0f, 120.0f}, {0.0f, 0.0f}, false);
  // From left to right the avatar covers -360 to -260, the icon -250 to -190 and the text -150 to
  // 330, all inside the row's -370 to 370.
  Picture(world, "Avatar", root, {100.0f, 100.0f}, {-310.0f, 0.0f});
  Picture(world, "Icon", root, {60.0f, 60.0f}, {-220.0f, 0.0f});
  Label(world, "TaskText", root, {480.0f, 100.0f}, {90.0f, 0.0f});
  return root;
}

// A target piece of one picture.
engine::GameObject* PicturePiece(engine::World& world, const std::string& name,
                                 const std::string& picture, engine::GameObject* parent) {
  // `name` is the piece's root and `picture` the name of the image object inside it, not a sprite;
  // no sprite is set here. The image leaves a margin of 20 on each side.
  engine::GameObject* root = Panel(world, name, parent, {300.0f, 300.0f});
  Picture(world, picture, root, {260.0f, 260.0f});
  return root;
}

engine::GameObject* BuildTargetItem(engine::World& world, engine::GameObject* parent) {
  return PicturePiece(world, "TargetItem", "ItemImage", parent);
}

// A character or a place: the window shows the picture it fills.
engine::GameObject* BuildTargetChar(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "TargetChar", parent, {300.0f, 300.0f});
  // Both pictures share one place and start hidden, so the piece is blank until one of them is
  // activated.
  Picture(world, "CharAvatar", root, {260.0f, 260.0f}, {0.0f, 0.0f}, false);
  Picture(world, "TargetLocationImage", root, {260.0f, 260.0f}, {0.0f, 0.0f}, false);
  return root;
}

engine::GameObject* BuildTargetMoney(engine::World& world, engine::GameObject* parent) {
  return PicturePiece(world, "TargetMoney", "MoneyImage", parent);
}

engine::GameObject* BuildTargetXp(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "TargetXp", parent, {300.0f, 300.0f});
  // The picture covers y from -60 to 140 and the value from -150 to -70, so they stack within the
  // 300 high piece.
  Picture(world, "XpImage", root, {260.0f, 200.0f}, {0.0f, 40.0f});
  Label(world, "TargetXpValue", root, {260.0f, 80.0f}, {0.0f, -110.0f});
  return root;
}

engine::GameObject* BuildUIImage(engine::World& world, engine::GameObject* parent) {
  return Picture(world, "UIImage", parent, {100.0f, 100.0f});
}

// A term: its name above, a picture or a value below.
engine::GameObject* Term(engine::World& world, const std::string& name, engine::GameObject* parent,
                         const std::string& title) {
  // The same 360 by 240 as a cell of the tasks window's terms layouts, so a term fills its cell
  // exactly.
  engine::GameObject* root = Panel(world, name, parent, {360.0f, 240.0f});
  // `title` is the label object's name, not the words shown. The label takes y from 50 to 110,
  // above IconTerm's picture, which ends at 40.
  Label(world, title, root, {340.0f, 60.0f}, {0.0f, 80.0f});
  return root;
}

// A term of a name and a picture.
engine::GameObject* IconTerm(engine::World& world, const std::string& name,
                             engine::GameObject* parent, const std::string& title,
                             const std::string& icon, bool shown) {
  engine::GameObject* root = Term(world, name, parent, title);
  // `shown` hides the picture alone; the name above stays visible.
  Picture(world, icon, root, {140.0f, 140.0f}, {0.0f, -30.0f}, shown);
  return root;
}

engine::GameObject* BuildLocationTerm(engine::World& world, engine::GameObject* parent) {
  return IconTerm(world, "Location", parent, "LocationName", "LocationIcon", true);
}

engine::GameObject* BuildTimeTerm(engine::World& world, engine::GameObject* parent) {
  return IconTerm(world, "Time", parent, "TimeName", "TimeIcon", true);
}

engine::GameObject* BuildPersonTerm(engine::World& world, engine::GameObject* parent) {
  // Unlike the place and the time, a person's picture starts hidden and must be activated once it
  // is to be seen.
  return IconTerm(world, "Person", parent, "PersonName", "PersonIcon", false);
}

engine::GameObject* BuildStatusTerm(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Term(world, "Status", parent, "StatusName");
  // The image is on the term's root and not in a child, so the status picture fills the whole term
  // behind its name.
  root->AddComponent<engine::Image>();
  return root;
}

engine::GameObject* BuildQuantityTerm(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Term(world, "Quantity", parent, "QuantityName");
  root->AddComponent<MegaObject>();
  // The value covers x from -170 to -10 and the maximum from 10 to 170, leaving a gap of 20
  // between them.
  Label(world, "QuantityValue", root, {160.0f, 100.0f}, {-90.0f, -30.0f});
  Label(world, "QuantityMax", root, {160.0f, 100.0f}, {90.0f, -30.0f});
  return root;
}

// ---- the characters' tasks panel

// A prize tile: its picture or value, its label, the dimmer over it while
// inactive and its glow animation.
engine::GameObject* PrizeTile(engine::World& world, const std::string& name,
                              engine::GameObject* parent, const std::string& labelName,
                              const std::string& pictureName) {
  engine::GameObject* root = Panel(world, name, parent, {260.0f, 300.0f});
  root->AddComponent<engine::CanvasGroup>();
  auto* glow = root->AddComponent<engine::Animation>();
  // The glow loops with a period of one second and doesn't start by itself, so a new tile is
  // still.
  glow->AddClip(State("PrizeGlow", 1.0f, true).clip);
  glow->clip = "PrizeGlow";
  glow->playAutomatically = false;
  // An empty name gives a tile without a picture.
  if (!pictureName.empty()) Picture(world, pictureName, root, {200.0f, 200.0f}, {0.0f, 30.0f});
  auto* tile = root->AddComponent<TaskPrize>();
  // The tile gets its label and dimmer as direct references, so these two don't depend on their
  // object names.
  tile->label = Label(world, labelName, root, {240.0f, 60.0f}, {0.0f, -110.0f})
                    ->GetComponent<engine::RichText>();
  // Created last and as large as the tile, so it covers the picture and the label. It starts
  // active: a new tile looks dimmed until the dimmer is switched off.
  tile->dimmer = Picture(world, "Dimmer", root, {260.0f, 300.0f});
  return root;
}

// The three reward builders differ only in names. They exist as separate functions because a
// registered builder takes just the world and the parent.
engine::GameObject* BuildEqpReward(engine::World& world, engine::GameObject* parent) {
  return PrizeTile(world, "EqpTaskReward", parent, "EqpName", "EqpImage");
}

engine::GameObject* BuildMoneyReward(engine::World& world, engine::GameObject* parent) {
  return PrizeTile(world, "MoneyTaskReward", parent, "MoneyValue", "MoneyImage");
}

engine::GameObject* BuildXpReward(engine::World& world, engine::GameObject* parent) {
  return PrizeTile(world, "XpTaskReward", parent, "XpValue", "XpImage");
}

engine::GameObject* BuildCharMenuItem(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "CharMenuItem", parent, {180.0f, 180.0f});
  Picture(world, "Avatar", root, {160.0f, 160.0f});
  // Lies exactly over the avatar and starts shown, whereas the tick starts hidden.
  Picture(world, "AvatarBlackout", root, {160.0f, 160.0f});
  // The pointer covers x from 90 to 130, so it begins at the item's right edge (180 / 2 = 90) and
  // sticks out beyond it.
  Picture(world, "Pointer", root, {40.0f, 60.0f}, {110.0f, 0.0f});
  Picture(world, "Tick", root, {50.0f, 50.0f}, {60.0f, -60.0f}, false);
  return root;
}

// A term of the panel: the name "LocationName" and the picture "LocationIcon"
// of the place, then the term's own parts.
engine::GameObject* PanelTerms(engine::World& world, int number, engine::GameObject* parent,
                               bool locationName = true) {
  // The number makes the name, as in "TermsLayout3". The layouts all take the same place under the
  // panel, so each starts hidden and one at a time should be activated.
  engine::GameObject* root = Panel(world, "TermsLayout" + std::to_string(number), parent,
                                   {1100.0f, 220.0f}, {0.0f, -260.0f});
  // Without the name the place's icon is still built, as for layouts 2 and 6.
  if (locationName) Label(world, "LocationName", root, {300.0f, 50.0f}, {-400.0f, 70.0f});
  Picture(world, "LocationIcon", root, {120.0f, 120.0f}, {-400.0f, -20.0f});
  root->SetActive(false);
  return root;
}

// The panel: the menu of characters on the left; the task's title, message,
// target (one of eight layouts) and terms (one of six) in the middle; the
// rewards below with the sensor that takes them.
engine::GameObject* BuildCharsTaskPanel(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "CharsTaskPanel", parent, {1700.0f, 1200.0f});
  auto* panel = root->AddComponent<CharsTaskController>();
  engine::Ref<CharsTaskController> owner(panel);

  engine::GameObject* menu = Panel(world, "CharsMenu", root, {220.0f, 1100.0f}, {-740.0f, 0.0f});
  Panel(world, "Content", menu, {220.0f, 0.0f});
  // Rows are 200 high for items of 180, which leaves 20 between neighbours.
  menu->AddComponent<ScrollTable>()->rowHeight = 200.0f;
  panel->menu = menu->AddComponent<MegaObject>();

  Label(world, "TaskTitle", root, {1200.0f, 80.0f}, {100.0f, 540.0f});
  Label(world, "TaskMessage", root, {1200.0f, 160.0f}, {100.0f, 420.0f});

  engine::GameObject* task = Panel(world, "TaskSection", root, {1200.0f, 500.0f}, {100.0f, 80.0f});
  const char* singleImages[] = {"TargetLocationImage", "TargetCharAvatar", "TargetItemIcon"};
  // Layouts count from 1 and the array from 0: "TargetLayout1" gets "TargetLocationImage". The
  // inner Panel call runs first, so the layout exists before its picture is put in it.
  for (int i = 1; i <= 3; ++i)
    Picture(world, singleImages[i - 1],
            Panel(world, "TargetLayout" + std::to_string(i), task, {400.0f, 400.0f}),
            {300.0f, 300.0f});
  engine::GameObject* drop = Panel(world, "TargetLayout4", task, {400.0f, 400.0f});
  Picture(world, "ItemIconEmptyImg", drop, {300.0f, 300.0f})->AddComponent<ImageEffect>();
  // Starts with no height at y -150, the bottom edge of the 300 high empty picture (300 / 2 =
  // 150), so at first it takes up no area.
  engine::GameObject* mask =
      Panel(world, "ItemIconFullMask", drop, {314.0f, 0.0f}, {0.0f, -150.0f});
  Picture(world, "ItemIconFullImg", mask, {300.0f, 300.0f});
  Picture(world, "FillBorder", drop, {320.0f, 320.0f}, {0.0f, 0.0f}, false);
  Label(world, "ValueText", drop, {300.0f, 60.0f}, {0.0f, -190.0f});
  engine::GameObject* place = Picture(world, "DropPlace", drop, {340.0f, 340.0f});
  // Alpha 0 makes the drop place invisible while its Image can still be hit by the pointer;
  // deactivating the object instead would stop drops from reaching the handler.
  place->GetComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  place->AddComponent<DropHandler>()->onDrop.AddListener([owner](engine::PointerEventData& data) {
    if (CharsTaskController* opened = owner.get()) opened->OnDropEquipment(data);
  });
  // The drop place's highlight lies over it but lets the pointer through, so
  // that a drop reaches the drop place's handler.
  Picture(world, "ActDropPlaceImg", drop, {340.0f, 340.0f})
      ->GetComponent<engine::Image>()
      ->SetRaycastTarget(false);
  // The Panel call in the arguments creates the layout before the label is made inside it. This
  // also fixes the order of the section's children, on which the hiding loop below depends.
  Label(world, "MoneyValue", Panel(world, "TargetLayout5", task, {400.0f, 400.0f}),
        {300.0f, 80.0f});
  Label(world, "TargetXpValue", Panel(world, "TargetLayout6", task, {400.0f, 400.0f}),
        {300.0f, 80.0f});
  Picture(world, "TargetToolIcon", Panel(world, "TargetLayout7", task, {400.0f, 400.0f}),
          {300.0f, 300.0f});
  Picture(world, "TargetBuildingIcon", Panel(world, "TargetLayout8", task, {400.0f, 400.0f}),
          {300.0f, 300.0f});
  // Hides the layouts by child index, 0 to 7, and not by name. It works because the eight layouts
  // are the section's only direct children; an object added before them would shift the indices,
  // and a ninth layout needs a higher bound.
  for (int i = 1; i <= 8; ++i)
    task->transform()->GetChild(static_cast<std::size_t>(i - 1))->gameObject()->SetActive(false);

  engine::GameObject* time = PanelTerms(world, 1, root);
  Label(world, "TimeName", time, {300.0f, 50.0f}, {0.0f, 70.0f});
  // Layout 2 shows no place name, only the place's icon beside the status.
  Picture(world, "Status", PanelTerms(world, 2, root, false), {120.0f, 120.0f}, {0.0f, -20.0f});
  engine::GameObject* quantity = PanelTerms(world, 3, root);
  Label(world, "QuantityName", quantity, {300.0f, 50.0f}, {0.0f, 70.0f});
  // The value covers x from -140 to 0 and the maximum from 0 to 140, so they meet in the middle.
  Label(world, "QuantityValue", quantity, {140.0f, 80.0f}, {-70.0f, -20.0f});
  Label(world, "QuantityMax", quantity, {140.0f, 80.0f}, {70.0f, -20.0f});
  Picture(world, "WhatIcon", PanelTerms(world, 4, root), {120.0f, 120.0f}, {0.0f, -20.0f});
  engine::GameObject* person = PanelTerms(world, 5, root);
  Label(world, "PersonName", person, {300.0f, 50.0f}, {0.0f, 70.0f});
  // The three pictures of this layout share one place, with later ones over earlier ones; only
  // "PersonIcon" starts hidden.
  Picture(world, "PersonIcon", person, {120.0f, 120.0f}, {0.0f, -20.0f}, false);
  Picture(world, "PersonUnknown", person, {120.0f, 120.0f}, {0.0f, -20.0f});
  Picture(world, "Person", person, {120.0f, 120.0f}, {0.0f, -20.0f});
  engine::GameObject* building = PanelTerms(world, 6, root, false);
  engine::GameObject* barObject = Panel(world, "BuildingBar", building, {900.0f, 60.0f});
  // The same parts as in the tasks window, so both bars have the same children and component.
  BarParts(world, barObject);

  Label(world, "RewardTitle", root, {600.0f, 60.0f}, {100.0f, -380.0f});
  engine::GameObject* rewards =
      Panel(world, "RewardsSection", root, {1100.0f, 260.0f}, {100.0f, -480.0f});
  Picture(world, "RewardsBackground", rewards, {1100.0f, 260.0f});
  Picture(world, "RewardsFrame", rewards, {1100.0f, 260.0f});
  panel->rewardSection = rewards;
  // Has the size and place of the rewards section but is created after it, so it lies over the
  // tiles and takes the clicks. Its transparent image gives the button an area to hit without
  // covering the prizes from view.
  engine::GameObject* sensor =
      Panel(world, "RewardSensor", root, {1100.0f, 260.0f}, {100.0f, -480.0f});
  sensor->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  sensor->AddComponent<engine::Button>()->onClick.AddListener([owner] {
    if (CharsTaskController* opened = owner.get()) opened->OnGetPrizes();
  });
  // Inactive until the prizes may be taken; while it is, clicks here can't reach OnGetPrizes.
  sensor->SetActive(false);
  panel->rewardSensor = sensor;
  return root;
}

// ---- the tutorial's hand

// Still until "Play", then the pointing loop until "Play" goes off.
std::shared_ptr<const engine::AnimatorController> HandAnimations(const std::string& name) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorParameter play;
  play.name = "Play";
  play.type = engine::AnimatorParameterType::Bool;
  controller->parameters.push_back(play);
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  // Both clips loop, so neither ends by itself and only "Play" moves the hand between them.
  layer.states = {State("Idle", 1.0f, true), State("Point", 0.8f, true)};
  engine::AnimatorTransition stop = OnFlag("Point", "Idle", "Play");
  // OnFlag tests for the flag being on; flipping its one condition makes this transition fire when
  // it goes off. Without this the hand would leave "Point" as soon as it entered it.
  stop.conditions.front().mode = engine::AnimatorConditionMode::IfNot;
  layer.transitions = {OnFlag("Idle", "Point", "Play"), stop};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

engine::GameObject* BuildTutorialHand(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "TutorialHand", parent, {160.0f, 160.0f});
  // Created before the finger, so the finger is drawn over the ring.
  engine::GameObject* highlight = Picture(world, "THighlight", root, {200.0f, 200.0f});
  highlight->AddComponent<engine::Animator>()->SetController(HandAnimations("THighlight"));
  engine::GameObject* finger = Picture(world, "THand", root, {160.0f, 160.0f});
  // The sprite is looked up by the path under which RegisterStoryTemplates registers it, so that
  // function should have run on this world first.
  finger->GetComponent<engine::Image>()->SetSprite(
      world.resources().Load<engine::Sprite>(StoryTemplatePaths::kHandSprite));
  // The finger and the ring have separate animators, each with its own "Play"; set both to keep
  // them moving together.
  finger->AddComponent<engine::Animator>()->SetController(HandAnimations("THand"));
  root->SetActive(false);
  return root;
}

// Call this before loading anything by these paths. It stores builder functions and builds no
// interface objects itself.
void RegisterStoryTemplates(engine::World& world) {
  // The plain names are wrapped in std::string because a braced list in a range-for needs one
  // element type, that of the status icons. Each sprite is 128 by 128 and registered under its own
  // name.
  for (const std::string& sprite :
       {std::string(StoryTemplatePaths::kHandSprite), std::string("arrow"),
        std::string("characters/trader"), SpritesCatalog::statusIcons[0],
        SpritesCatalog::statusIcons[1], SpritesCatalog::statusIcons[2]})
    world.resources().Register(sprite, engine::Sprite::Create(sprite, 128, 128));
  world.resources().RegisterTemplate(StoryTemplatePaths::kPopup, BuildPopup);
  RegisterMetaWindowTemplates(world);
  // The path comes from the controller's own constant, so the class and the registration can't
  // drift apart. The paths written out as strings below have no such guard.
  world.resources().RegisterTemplate(TasksWndController::kTemplatePath, BuildTasksWindow);
  world.resources().RegisterTemplate("TasksWindow/TaskRow", BuildTaskRow);
  world.resources().RegisterTemplate("TasksWindow/TargetItem", BuildTargetItem);
  world.resources().RegisterTemplate("TasksWindow/TargetChar", BuildTargetChar);
  world.resources().RegisterTemplate("TasksWindow/TargetMoney", BuildTargetMoney);
  world.resources().RegisterTemplate("TasksWindow/TargetXp", BuildTargetXp);
  world.resources().RegisterTemplate("TasksWindow/Location", BuildLocationTerm);
  world.resources().RegisterTemplate("TasksWindow/Time", BuildTimeTerm);
  world.resources().RegisterTemplate("TasksWindow/Person", BuildPersonTerm);
  world.resources().RegisterTemplate("TasksWindow/Status", BuildStatusTerm);
  world.resources().RegisterTemplate("TasksWindow/Quantity", BuildQuantityTerm);
  world.resources().RegisterTemplate("UIImage", BuildUIImage);
  world.resources().RegisterTemplate(CharsTaskController::kTemplatePath, BuildCharsTaskPanel);
  world.resources().RegisterTemplate("CharactersTasks/CharMenuItem", BuildCharMenuItem);
  world.resources().RegisterTemplate("CharactersTasks/EqpTaskReward", BuildEqpReward);
  world.resources().RegisterTemplate("CharactersTasks/MoneyTaskReward", BuildMoneyReward);
  world.resources().RegisterTemplate("CharactersTasks/XpTaskReward", BuildXpReward);
}
