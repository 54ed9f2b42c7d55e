/*
 * Fills the characters' tasks panel from the metrics and dictionary tables and turns taps and
 * drops into store updates and events. CollectCharactersTasks builds a menu-ordered list of
 * characters and a map of their open tasks together; selectedCharIndex points into that list, and
 * Task() and Target() resolve the current task from it on each call. Start and Refresh rebuild the
 * menu, task and rewards sections in that order, while a menu tap redoes the last two. A drop
 * replaces the current task's record; taking the prizes raises an event and ends in Refresh. The
 * sections need at least one character, so an empty list hides the window first.
 */
#include "game/story/CharsTaskController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Operations.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/characters/gearData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/MegaObject.h"
#include "game/core/SpritesCatalog.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/L10nTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/PrizeEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/DragHandler.h"
#include "game/l10n/LocalizationManager.h"
#include "game/story/TaskPrize.h"
#include "game/story/TaskViews.h"
#include "game/story/TutorialManager.h"
#include "game/ui/BuildingBar.h"
#include "game/ui/DropHandler.h"
#include "game/ui/ImageEffect.h"
#include "game/ui/ScrollTable.h"
#include "game/ui/Transition.h"

namespace {

using Folders = SpritesCatalog::Folders;

constexpr const char* kMenuItem = "CharactersTasks/CharMenuItem";
constexpr const char* kEqpReward = "CharactersTasks/EqpTaskReward";
constexpr const char* kMoneyReward = "CharactersTasks/MoneyTaskReward";
constexpr const char* kXpReward = "CharactersTasks/XpTaskReward";
// In this scene CollectCharactersTasks ignores the zone's location, so characters of other
// locations are listed too.
constexpr const char* kDraftScene = "DraftScene1";
// Picture for the "need a bigger backpack" message when the player's gear has no backpack to take
// one from.
constexpr const char* kDefaultBackpack = "Equipment/BackPack 7_1";

// The rewards section's own first two children stay; tiles follow them.
constexpr std::size_t kFixedRewardParts = 2;
constexpr float kTutorialDelay = 0.1f;
constexpr float kPrizesDelay = 0.75f;
// The fill of the drop area, and the mask that reveals it.
constexpr float kFillHeight = 300.0f;
constexpr float kMaskWidth = 314.0f;
// Progress has to be above this share to show: at exactly 0.1 the mask still has height 0 and the
// border is hidden.
constexpr float kShownFrom = 0.1f;
// The fly-in of a delivered item.
constexpr float kFlyGrow = 1.8f;
constexpr float kFlyGrowTime = 0.2f;
constexpr float kFlyShrinkAfter = 0.3f;
constexpr float kFlyShrink = 0.5f;
constexpr float kFlyShrinkTime = 0.3f;
constexpr float kFlyFadeTime = 0.3f;

// Cuts toward zero and does not round: 3.9 pieces give 3, and 0.9 gives 0.
int Whole(float value) {
  return static_cast<int>(std::trunc(value));
}

// Equal within float precision, as progress values are compared.
bool AboutOne(float value) {
  // The tolerance grows with the value but is at least about one millionth, so 0.9999995 passes as
  // 1 while 0.9999 (9999 of 10000 pieces) is still unfinished.
  const float bigger = std::max(std::fabs(value), 1.0f);
  return std::fabs(value - 1.0f) < std::max(0.000001f * bigger, 8.0f * 1.17549435e-38f);
}

}  // namespace

CharsTaskController::CharsTaskController() {
  // These methods are registered under string names, so a name must change together with whatever
  // refers to it as text; the compiler does not catch a mismatch.
  engine::Operations::Register("OnItemMenuTap", &CharsTaskController::OnItemMenuTap);
  engine::Operations::Register("OnGetPrizes", &CharsTaskController::OnGetPrizes);
  engine::Operations::Register("SelectTarget", &CharsTaskController::SelectTarget);
}

// ---- helpers

engine::GameObject* CharsTaskController::Part(const std::string& name, engine::GameObject* under) {
  // Without `under` the search starts from the panel itself. Layouts reuse part names such as
  // "LocationIcon", so callers that mean a part of one layout have to pass that layout.
  engine::GameObject* go = under ? GetChild(name, under) : GetChild(name);
  // Throws instead of returning null, which lets callers use the result unchecked; a part renamed
  // in the template shows up as an exception that carries its name.
  if (!go) throw ChildNotFoundException(name);
  return go;
}

void CharsTaskController::SetText(const std::string& name, engine::GameObject* under,
                                  const std::string& text) {
  auto* label = Part(name, under)->GetComponent<engine::TextGraphic>();
  // A part without a text component is reported like an absent part.
  if (!label) throw ChildNotFoundException(name);
  label->SetText(text);
}

bool CharsTaskController::ShowSprite(const std::string& name, engine::GameObject* under,
                                     const std::string& path) {
  // The sprite is loaded before the part is looked up, so a missing picture returns false without
  // touching the panel. A part that has no Image is passed over, and the result is still true.
  auto sprite = world().resources().Load<engine::Sprite>(path);
  if (!sprite) return false;
  if (auto* image = Part(name, under)->GetComponent<engine::Image>()) image->SetSprite(sprite);
  return true;
}

std::optional<std::vector<CharsTaskController::PrizePair>> CharsTaskController::ParsePrizes(
    const std::string& prizeText) {
  // No text and an empty list differ for the callers: with nullopt OnGetPrizes does nothing, while
  // an empty list can still be taken and moves the task on.
  if (prizeText.empty()) return std::nullopt;
  std::vector<PrizePair> pairs;
  if (prizeText == "0") return pairs;
  const auto parsed = engine::ParseJson(prizeText);
  const engine::JsonView view(parsed);
  if (!view.IsArray()) return pairs;
  // Each inner array is read as value first, type second: "[[158,1],[50,2]]" gives (158, 1) and
  // (50, 2), which is equipment 158 and 50 of money. Elements that are not arrays are dropped.
  for (const engine::JsonView& pair : view.Elements())
    if (pair.IsArray()) pairs.emplace_back(pair[0].AsInt(), pair[1].AsInt());
  return pairs;
}

// Relies on selectedCharIndex being between 1 and characters.size(); at() throws for anything
// else. front() needs no check because CollectCharactersTasks creates a character's list only when
// it has a task to put in it.
std::shared_ptr<MetricsTypes::Targets> CharsTaskController::Task() {
  return tasks.at(characters.at(static_cast<std::size_t>(selectedCharIndex - 1))).front();
}

std::shared_ptr<DictTypes::Targets> CharsTaskController::Target() {
  return TaskViews::Dictionary().GetRowData<DictTypes::Targets>(Task()->target_dict_id);
}

// Looks at the first task alone, the one the panel would show for that character. An unknown
// character counts as not done.
bool CharsTaskController::FirstTaskDone(const std::string& charName) {
  auto found = tasks.find(charName);
  return found != tasks.end() && !found->second.empty() && found->second.front()->completed == 1;
}

// The table wraps each item in a row holder, so the item is the holder's first child. Returns null
// when the menu, its table or the row is absent, and callers skip the update then.
engine::GameObject* CharsTaskController::MenuItem(int row) {
  auto* table = menu ? menu->scrollTable() : nullptr;
  engine::GameObject* holder = table ? table->GetRow(row) : nullptr;
  if (!holder || holder->transform()->childCount() == 0) return nullptr;
  return holder->transform()->GetChild(0)->gameObject();
}

void CharsTaskController::HideWindow() {
  if (engine::GameObject* window = world().Find(kWindowObject)) {
    window->SetActive(false);
    return;
  }
  world().log().Warning(std::string("CharsTaskController: no \"") + kWindowObject + "\" to hide");
}

// ---- start

void CharsTaskController::Start() {
  print("selectedCharIndex", selectedCharIndex);
  if (auto* table = menu ? menu->scrollTable() : nullptr) {
    // The listener is stored in the table and could be called after the panel is gone; the Ref
    // turns that into a null check where a captured `this` would dangle.
    engine::Ref<CharsTaskController> self(this);
    table->OnRowTap.AddListener([self](int row) {
      if (CharsTaskController* panel = self.get()) panel->OnItemMenuTap(row);
    });
  }
  // Has to come before the selection is worked out, since the row number is the character's place
  // in the list built here.
  CollectCharactersTasks();
  if (characters.empty()) {
    HideWindow();
    // Leaving here also skips the opening counter and the tutorial, so an opening with nothing to
    // show is not counted.
    return;
  }
  if (!selectedChar.empty()) {
    auto at = std::find(characters.begin(), characters.end(), selectedChar);
    // Positions count from 0 and menu rows from 1, so the character at position 2 gets row 3. 0
    // marks a character who has no open task here.
    selectedCharIndex = at == characters.end() ? 0 : static_cast<int>(at - characters.begin()) + 1;
  }
  // An unknown character falls back to the first row, and the name is cleared because it no longer
  // matches the selection.
  if (selectedCharIndex == 0) {
    selectedCharIndex = 1;
    selectedChar.clear();
  }
  UpdateCharactersMenu();
  UpdateTaskSection();
  UpdateRewardsSection();
  DataManager& metrics = *G::O->Metrics;
  const double openings = metrics.GetVariable(kCounter).number;
  // A stored value that is not finite counts as 0, so the counter starts again at 1; otherwise the
  // fraction is cut and one added, 4 becoming 5.
  metrics.SetVariable(kCounter,
                      (std::isfinite(openings) ? Whole(static_cast<float>(openings)) : 0) + 1);
  PerformWithDelay(kTutorialDelay, [this] {
    // Tested when the delay has passed and not when it is set, since that is the moment the
    // manager is used.
    if (G::O && G::O->TutorialManager)
      G::O->TutorialManager->InitiateTraining(TutorialManager::kReason);
  });
}

// Only stores the name. Start turns it into a row, so a call after Start does not move the
// selection.
void CharsTaskController::SelectTarget(std::string charName) {
  selectedChar = std::move(charName);
}

void CharsTaskController::TestMethod(engine::PointerEventData& eventData) {
  (void)eventData;
  world().log().Info("!!!!!!!!!!!!!!!!!!!!!!!");
}

// Rebuilds both containers from the store. A character enters the list exactly when its first task
// enters the map, so the two hold the same names; Task() depends on that.
void CharsTaskController::CollectCharactersTasks() {
  tasks.clear();
  characters.clear();
  const engine::Scene* active = world().scenes().GetActiveScene();
  const std::string scene = active ? active->name() : std::string();
  const auto zones = TaskViews::Dictionary().GetTableData<DictTypes::OnLevelZone>();
  for (const auto& task : G::O->Metrics->GetTableData<MetricsTypes::Targets>()) {
    // A completed task stays until its prize has been taken, otherwise the prize could not be
    // collected from the panel.
    if (task->completed != 0 && task->got_prize != 0) continue;
    auto target = TaskViews::Dictionary().GetRowData<DictTypes::Targets>(task->target_dict_id);
    if (target->prize_id.empty()) continue;
    std::shared_ptr<DictTypes::OnLevelZone> zone;
    for (const auto& candidate : zones) {
      // A zone lists its targets as a JSON array in text form. The first zone in table order that
      // contains the target and lies in the active scene wins, and its icon names the character.
      const Utils::JSONList::Int chain(candidate->target_id);
      if (std::find(chain.begin(), chain.end(), task->target_dict_id) == chain.end()) continue;
      if (scene != kDraftScene && candidate->location_name != scene) continue;
      zone = candidate;
      break;
    }
    // Tasks handed out in other scenes end here, so the same store gives a different menu in each
    // location.
    if (!zone) continue;
    // Characters are keyed by icon, so two zones with the same icon share one menu row and one
    // task list.
    auto& list = tasks[zone->icon];
    if (list.empty()) characters.push_back(zone->icon);
    list.push_back(task);
  }
}

// ---- the menu

void CharsTaskController::UpdateCharactersMenu() {
  auto* table = menu ? menu->scrollTable() : nullptr;
  if (characters.empty() || !table) return;
  // Old rows go first, because Refresh calls this again on a table that is already filled.
  table->RemoveAllRows();
  // Runs one past the character count because row 0 is taken: three characters make rows 0 to 3,
  // and row k shows characters[k - 1]. Row 0 is added and then switched off so that the tapped row
  // number equals selectedCharIndex.
  for (int k = 0; k <= static_cast<int>(characters.size()); ++k) {
    engine::GameObject* item = world().resources().Instantiate(kMenuItem, nullptr);
    if (!item) throw ChildNotFoundException(kMenuItem);
    table->AddRow(item);
    item->transform()->SetLocalPosition({0.0f, -30.0f, 0.0f});
    if (k == 0) {
      item->SetActive(false);
      continue;
    }
    const std::string& key = characters[static_cast<std::size_t>(k - 1)];
    world().log().Info(Folders::chars + " " + key);
    ShowSprite("Avatar", item, Folders::chars + key);
    ShowSprite("AvatarBlackout", item, Folders::chars + key);
    // Expects the template's pointer and blackout to be visible: other rows lose the pointer, the
    // selected one loses the blackout. The tick is shown only on rows that are not selected, and
    // OnItemMenuTap keeps to the same pattern.
    if (k != selectedCharIndex) {
      TaskViews::Show(Part("Pointer", item), false);
      if (FirstTaskDone(key)) TaskViews::Show(Part("Tick", item), true);
    } else {
      TaskViews::Show(Part("AvatarBlackout", item), false);
    }
  }
}

void CharsTaskController::OnItemMenuTap(int itemIndex) {
  // Turns away the row already selected, the spacer and numbers past the last character, so the
  // indexing below stays in range.
  if (itemIndex == selectedCharIndex || itemIndex <= 0 ||
      itemIndex > static_cast<int>(characters.size()))
    return;
  // The old row is restored while selectedCharIndex still points to it; assigning the new index
  // earlier would lose track of which row to dim.
  if (engine::GameObject* old = MenuItem(selectedCharIndex)) {
    TaskViews::Show(Part("Pointer", old), false);
    TaskViews::Show(Part("AvatarBlackout", old), true);
    if (FirstTaskDone(characters[static_cast<std::size_t>(selectedCharIndex - 1)]))
      TaskViews::Show(Part("Tick", old), true);
  }
  if (engine::GameObject* chosen = MenuItem(itemIndex)) {
    TaskViews::Show(Part("Pointer", chosen), true);
    TaskViews::Show(Part("AvatarBlackout", chosen), false);
    TaskViews::Show(Part("Tick", chosen), false);
  }
  // Must precede the two updates, which find their task through this index.
  selectedCharIndex = itemIndex;
  UpdateTaskSection();
  UpdateRewardsSection();
}

// ---- the task section

void CharsTaskController::UpdateTaskSection() {
  print(selectedChar, selectedCharIndex, characters.size());
  auto task = Task();
  auto target = Target();
  SetText("TaskTitle", nullptr, TaskViews::Texts().GetText("character_target_top"));
  std::string message = TaskViews::Texts().GetText<L10nTypes::Targets>(target->target_text_id);
  // The completion text replaces the normal one only when the target has such a text; without it a
  // finished task keeps its original message.
  if (task->completed == 1 && target->target_complite_text_id > 0)
    message =
        TaskViews::Texts().GetText<L10nTypes::TargetsComplite>(target->target_complite_text_id);
  SetText("TaskMessage", nullptr, message);
  // Hides all the layouts before one is shown, since the previously selected character may have
  // used a different one.
  for (int i = 1; i <= 8; ++i) TaskViews::Show(Part("TargetLayout" + std::to_string(i)), false);
  print("TARGET TYPE: ", target->target_type, target->id, task->id);
  ShowTargetLayout(*target, *task);
  for (int i = 1; i <= 6; ++i) TaskViews::Show(Part("TermsLayout" + std::to_string(i)), false);
  ShowTermsLayout(*target, *task);
}

void CharsTaskController::ShowTargetLayout(const DictTypes::Targets& target,
                                           const MetricsTypes::Targets& task) {
  // Kept as a lambda so that the equipment row is looked up only by the types that need it. A
  // lookup up front would throw for targets whose item_id is 0 or belongs to another table.
  auto itemPic = [&] {
    return Folders::equip +
           TaskViews::Dictionary().GetRowData<DictTypes::Equipment>(target.item_id)->pic;
  };
  engine::GameObject* layout = nullptr;
  // The type decides both the layout and the meaning of item_id: a building for type 6, a piece of
  // equipment for 31 to 34 and 51. Types that share a view share a case, and an item id below 1
  // leaves the layout unset.
  switch (target.target_type) {
    case 1:
    case 11:
      layout = Part("TargetLayout1");
      ShowSprite("TargetLocationImage", layout, Folders::loc + target.target_icon);
      break;
    case 2:
    case 12:
      layout = Part("TargetLayout2");
      // ShowSprite's result sets the visibility, so a character without a picture gets no avatar
      // instead of the one left by the previous task.
      TaskViews::Show(Part("TargetCharAvatar", layout),
                      ShowSprite("TargetCharAvatar", layout, Folders::chars + target.target_icon));
      break;
    case 6:
      if (target.item_id < 1) break;
      layout = Part("TargetLayout8");
      ShowSprite(
          "TargetBuildingIcon", layout,
          Folders::builds +
              TaskViews::Dictionary().GetRowData<DictTypes::Buildings>(target.item_id)->icon);
      break;
    case 31:
    case 32:
    case 34:
      if (target.item_id <= 0) break;
      layout = Part("TargetLayout3");
      ShowSprite("TargetItemIcon", layout, itemPic());
      break;
    case 33: {
      if (target.item_id < 1) break;
      layout = Part("TargetLayout4");
      // The same picture goes on both images: the full one lies under a mask whose height follows
      // the progress, over the empty one.
      const std::string pic = itemPic();
      ShowSprite("ItemIconEmptyImg", layout, pic);
      if (auto* effect = Part("ItemIconEmptyImg", layout)->GetComponent<ImageEffect>())
        effect->Refresh();
      ShowSprite("ItemIconFullImg", layout, pic);
      ShowDropValue(target, task);
      break;
    }
    case 41:
      layout = Part("TargetLayout5");
      SetText("MoneyValue", layout,
              "<color=#CFCFCF>" + std::to_string(task.item_number) + "</color>/" +
                  std::to_string(target.item_number));
      break;
    case 42:
      layout = Part("TargetLayout6");
      SetText("TargetXpValue", layout, std::to_string(target.item_number));
      break;
    case 51:
      if (target.item_id < 1) break;
      layout = Part("TargetLayout7");
      ShowSprite("TargetToolIcon", layout, itemPic());
      break;
    default:
      break;
  }
  TaskViews::Show(layout, true);
}

void CharsTaskController::ShowDropValue(const DictTypes::Targets& target,
                                        const MetricsTypes::Targets& task) {
  const float wanted = static_cast<float>(target.item_number);
  // A target that wants 0 pieces counts as complete, which avoids a division by zero. Otherwise 4
  // of 10 gives 0.4. Both the first drawing and each delivery come through here, so the bar and
  // the text agree.
  UpdateTargetItemProgressView(wanted != 0.0f ? static_cast<float>(task.item_number) / wanted
                                              : 1.0f);
  SetText("ValueText", nullptr,
          std::to_string(task.item_number) + "/<color=#82B114>" +
              std::to_string(target.item_number) + "</color>");
}

void CharsTaskController::Location(engine::GameObject* layout, const DictTypes::Targets& target) {
  SetText("LocationName", layout, TaskViews::Texts().GetText("where"));
  ShowSprite("LocationIcon", layout, Folders::loc + target.scene_name);
}

void CharsTaskController::ShowTermsLayout(const DictTypes::Targets& target,
                                          const MetricsTypes::Targets& task) {
  engine::GameObject* layout = nullptr;
  switch (target.target_type) {
    case 1:
    case 11:
    case 41:
    case 42:
      layout = Part("TermsLayout1");
      Location(layout, target);
      SetText("TimeName", layout, TaskViews::Texts().GetText("time"));
      break;
    case 2:
    case 51: {
      layout = Part("TermsLayout3");
      SetText("LocationName", layout, TaskViews::Texts().GetText("where"));
      if (!target.scene_name.empty())
        ShowSprite("LocationIcon", layout, Folders::loc + target.scene_name);
      SetText("QuantityName", layout, TaskViews::Texts().GetText("quantity_shot"));
      // One layout serves two counts: type 2 shows enemies killed against enemy_number, type 51
      // shows items against item_number. Both numbers must come from the same pair.
      const bool kills = target.target_type == 2;
      SetText("QuantityValue", layout,
              std::to_string(kills ? task.enemies_total : task.item_number));
      SetText("QuantityMax", layout,
              std::to_string(kills ? target.enemy_number : target.item_number));
      break;
    }
    case 6:
      layout = Part("TermsLayout6");
      if (auto* bar = Part("BuildingBar", layout)->GetComponent<BuildingBar>())
        bar->SetValue(task.item_number);
      break;
    case 12: {
      layout = Part("TermsLayout2");
      ShowSprite("LocationIcon", layout, Folders::loc + target.scene_name);
      const std::string& icon = SpritesCatalog::StatusIcon(target.is_dangerous);
      // A status without an icon clears the image, so the icon of an earlier task does not linger.
      if (auto* image = Part("Status", layout)->GetComponent<engine::Image>())
        image->SetSprite(icon.empty() ? nullptr : world().resources().Load<engine::Sprite>(icon));
      break;
    }
    case 31:
    case 33: {
      layout = Part("TermsLayout5");
      Location(layout, target);
      SetText("PersonName", layout, TaskViews::Texts().GetText("from_whom"));
      // Stays false for an owner id below 1 and for an owner whose picture fails to load; in both
      // cases the "unknown" image takes the place of the portrait.
      bool known = false;
      if (target.owner_id >= 1)
        known = ShowSprite(
            "PersonIcon", layout,
            Folders::chars +
                TaskViews::Dictionary().GetRowData<DictTypes::Characters>(target.owner_id)->pic);
      TaskViews::Show(Part("PersonIcon", layout), known);
      TaskViews::Show(Part("PersonUnknown", layout), !known);
      break;
    }
    case 32:
      layout = Part("TermsLayout5");
      Location(layout, target);
      SetText("PersonName", layout, TaskViews::Texts().GetText("to_whom"));
      if (target.finish_zone >= 1)
        ShowSprite("Person", layout,
                   Folders::chars + TaskViews::Dictionary()
                                        .GetRowData<DictTypes::OnLevelZone>(target.finish_zone)
                                        ->icon);
      break;
    case 34:
      layout = Part("TermsLayout4");
      Location(layout, target);
      // For this type owner_id is a building id, whereas types 31 and 33 read the same field as a
      // character id.
      if (target.owner_id >= 1)
        ShowSprite(
            "WhatIcon", layout,
            Folders::loc +
                TaskViews::Dictionary().GetRowData<DictTypes::Buildings>(target.owner_id)->icon);
      break;
    default:
      break;
  }
  TaskViews::Show(layout, true);
}

// Sets the fill, the border, the drop hint and the drop handler together from the delivered share.
// With 3 of 6 pieces the mask is 150 high with a border and drops are accepted; at 0.05 nothing is
// filled but drops are accepted; from 1 on the fill is 300 and drops are off.
void CharsTaskController::UpdateTargetItemProgressView(float progress) {
  float fill = 0.0f;
  bool border = false;
  bool dropping = true;
  if (progress > 1.0f || AboutOne(progress)) {
    fill = kFillHeight;
    dropping = false;
  } else if (progress > kShownFrom) {
    fill = kFillHeight * progress;
    border = true;
  }
  TaskViews::Show(Part("FillBorder"), border);
  TaskViews::Show(Part("ActDropPlaceImg"), dropping);
  if (auto* mask = dynamic_cast<engine::RectTransform*>(Part("ItemIconFullMask")->transform()))
    mask->SetSizeDelta({kMaskWidth, fill});
  // Switched in both directions, since the same drop place serves the next unfinished task after a
  // complete one.
  if (auto* drop = Part("DropPlace")->GetComponent<DropHandler>()) drop->disableHandler = !dropping;
}

// ---- delivering

void CharsTaskController::OnDropEquipment(engine::PointerEventData& eventData) {
  print("OnDropEquipment", eventData.position.x, eventData.position.y);
  engine::GameObject* dragged = eventData.pointerDrag.get();
  DragHandler* cell = dragged ? dragged->GetComponent<DragHandler>() : nullptr;
  if (!cell) return;
  print("DROP EQUIP ", cell->dictData.name, cell->countValue);
  auto task = Task();
  auto target = Target();
  // The drop counts only while a drag is live, for the wanted item, and with at least one whole
  // piece in the stack; a rest of 0.9 is refused.
  if (!DragHandler::Live(DragHandler::Shared(world()).itemBeingDragged) ||
      cell->dictData.id != target->item_id || Whole(cell->countValue) <= 0)
    return;

  // The item flies in: it grows, then shrinks and fades, and stays there.
  engine::GameObject* dropPlace = Part("DropPlace");
  if (engine::GameObject* image = GetChild("Image", dragged)) {
    engine::GameObject* copy = world().Instantiate(*image, dropPlace);
    if (copy) {
      copy->transform()->SetParent(dropPlace->transform(), false);
      auto* group = copy->AddComponent<engine::CanvasGroup>();
      StartRoutine(Transition::Scale(copy->transform(), kFlyGrow, kFlyGrowTime));
      // The copy may be destroyed before the delay runs out, so the callback holds Refs and checks
      // them.
      engine::Ref<engine::GameObject> flying(copy);
      engine::Ref<engine::CanvasGroup> fading(group);
      PerformWithDelay(kFlyShrinkAfter, [this, flying, fading] {
        if (!flying) return;
        StartRoutine(Transition::Scale(flying->transform(), kFlyShrink, kFlyShrinkTime));
        if (fading) StartRoutine(Transition::FadeOut(fading.get(), kFlyFadeTime));
      });
    }
  }

  // Whole pieces only: what is missing, or what the stack holds.
  int moved = target->item_number - task->item_number;
  if (cell->countValue < static_cast<float>(moved)) moved = Whole(cell->countValue);
  // Taken before setCount, which may end the cell when its stack runs out; `cell` itself is not
  // used after that call.
  engine::Ref<DragHandler> stack(cell);
  cell->setCount(cell->countValue - static_cast<float>(moved), true, true);
  print("count after the drop", stack ? stack->countValue : 0.0f);
  if (stack && Whole(stack->countValue) == 0) stack->isDraggable = false;
  // The inventory is told to update only when no whole piece is left, whether the cell is gone or
  // holds just a fraction.
  if (!stack || Whole(stack->countValue) == 0)
    G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Inventory"});

  // Works on a copy, so the old record, which others may share, keeps its count. The copy goes to
  // the store and into the local list; without the second step Task() would return the old count
  // on the next drop.
  auto delivered = std::make_shared<MetricsTypes::Targets>(*task);
  delivered->item_number += moved;
  G::O->Metrics->UpdateRowData(delivered);
  auto& list = tasks.at(characters.at(static_cast<std::size_t>(selectedCharIndex - 1)));
  list.front() = delivered;
  ShowDropValue(*target, *delivered);
  // A partial delivery ends here; the unlocking below happens with the drop that brings the last
  // missing piece.
  if (delivered->item_number != target->item_number) return;
  G::O->EventsServer->Invoke(PrizeEvent{.phase = PrizeEvent::Phase::Unlocked,
                                        .targetID = delivered->id,
                                        .dictTargetID = delivered->target_dict_id});
  // Called directly, not through UpdateRewardsSection, which goes by `completed`, a field this
  // method does not set in its copy.
  PerformWithDelay(kPrizesDelay, [this] { ActivatePrizes(true); });
}

// ---- the rewards

void CharsTaskController::UpdateRewardsSection() {
  SetText("RewardTitle", nullptr, TaskViews::Texts().GetText("revard"));
  // The old tiles leave the section at once and go at the end of the frame
  // (the last one may be the caller, at the end of its hiding).
  engine::Transform* section = rewardSection->transform();
  // Takes the child at the same index again and again, as the rest move up. Detaching is what
  // shortens the section; with Destroy alone the count would not drop in time and the loop would
  // not end.
  while (section->childCount() > kFixedRewardParts) {
    engine::GameObject* old = section->GetChild(kFixedRewardParts)->gameObject();
    old->transform()->SetParent(nullptr, false);
    world().Destroy(old);
  }
  auto target = Target();
  prizes = ParsePrizes(target->prize_id);
  if (!prizes) return;
  activePrizes.clear();
  // For type 1 the value is an equipment id; for types 2 and 3 it is an amount of money or
  // experience. Other types get no tile but stay in `prizes`, so they are still handed over.
  for (const auto& [value, type] : *prizes) {
    engine::GameObject* tile = nullptr;
    if (type == 1) {
      tile = world().resources().Instantiate(kEqpReward, rewardSection.get());
      auto item = TaskViews::Dictionary().GetRowData<DictTypes::Equipment>(value);
      SetText("EqpName", tile,
              TaskViews::Texts().GetText<L10nTypes::Equipment>(item->name_text_id));
      ShowSprite("EqpImage", tile, Folders::equip + item->pic);
    } else if (type == 2) {
      tile = world().resources().Instantiate(kMoneyReward, rewardSection.get());
      SetText("MoneyValue", tile, std::to_string(value));
    } else if (type == 3) {
      tile = world().resources().Instantiate(kXpReward, rewardSection.get());
      SetText("XpValue", tile, std::to_string(value));
    }
    if (tile) activePrizes.emplace_back(tile);
  }
  // Row n - 1 holds the x positions for n tiles, centred on 0: two tiles stand at -200 and 200.
  // With more than three tiles the positions are left as the template has them.
  static const std::vector<std::vector<float>> kPlaces = {
      {0.0f}, {-200.0f, 200.0f}, {-296.0f, 0.0f, 296.0f}};
  if (!activePrizes.empty() && activePrizes.size() <= kPlaces.size()) {
    const auto& xs = kPlaces[activePrizes.size() - 1];
    for (std::size_t i = 0; i < activePrizes.size(); ++i)
      activePrizes[i]->transform()->SetLocalPosition({xs[i], -51.0f, 0.0f});
  }
  // A task finished in an earlier opening offers its prizes at once; for others the sensor is
  // hidden.
  ActivatePrizes(Task()->completed == 1);
}

void CharsTaskController::ActivatePrizes(bool activate) {
  // Only the sensor is switched off; tiles activated before are not changed back, as
  // UpdateRewardsSection makes new ones.
  if (!activate) {
    TaskViews::Show(rewardSensor.get(), false);
    return;
  }
  for (const auto& tile : activePrizes)
    if (auto* prize = tile ? tile->GetComponent<TaskPrize>() : nullptr) prize->SetActive(true);
  TaskViews::Show(rewardSensor.get(), true);
}

void CharsTaskController::OnGetPrizes() {
  if (characters.empty() || !prizes) return;
  auto task = Task();
  bool exists = false;
  // Reads the store and not the local record, which is not refreshed between taking the prizes and
  // Refresh.
  auto stored = G::O->Metrics->GetRowData<MetricsTypes::Targets>(task->id, exists);
  // Taken once: a second tap before the panel's refresh finds the prize received.
  if (exists && stored->got_prize != 0) return;
  std::vector<Prize> list;
  std::vector<int> items;
  for (const auto& [value, type] : *prizes) {
    const bool item = type == 1;
    // Equipment goes by id with a count of 1, other prizes by count with id 0: (158, 1) becomes id
    // 158, number 1, and (50, 2) becomes id 0, number 50.
    list.push_back({.prizeType = static_cast<Prize::PrizeType>(type),
                    .prizeID = item ? value : 0,
                    .prizeNumber = item ? 1 : value});
    // Each item id is listed once, so two prizes of the same item ask for one slot.
    if (item && std::find(items.begin(), items.end(), value) == items.end()) items.push_back(value);
  }
  PlayerData& player = *G::O->PlayerData;
  gearData gear = player.getPlayerEquipment();
  int free = gear.backpackSlotsFree;
  // Checked for the whole list before anything is granted, so the prizes are taken all together or
  // not at all. Items for which checkAvailableItems is not 0 need no slot. With one free slot and
  // two new items, the first uses it and the second brings up the message.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (player.checkAvailableItems(items[i]) != 0) continue;
    if (free >= 1) {
      --free;
      continue;
    }
    print("NEED SLOTS: ", static_cast<int>(items.size() - i), free);
    const std::string backpack =
        gear.backpack ? Folders::equip + gear.backpack->dict.pic : std::string(kDefaultBackpack);
    G::O->EventsServer->Invoke(
        InfoShowEvent{.image = backpack,
                      .text = TaskViews::Texts().GetText("need_bigger_backpack"),
                      .duration = 3.0f});
    return;
  }
  // Comes after the slot check, so a refused attempt leaves the sensor up for another tap once
  // there is room.
  TaskViews::Show(rewardSensor.get(), false);
  G::O->EventsServer->Invoke(PrizeEvent{.phase = PrizeEvent::Phase::Received,
                                        .targetID = task->id,
                                        .dictTargetID = task->target_dict_id,
                                        .prizes = list});
  engine::Transform* section = rewardSection->transform();
  std::vector<TaskPrize*> tiles;
  // Skips the section's fixed children and gathers the tiles that can hide.
  for (std::size_t i = kFixedRewardParts; i < section->childCount(); ++i)
    if (auto* tile = section->GetChild(i)->gameObject()->GetComponent<TaskPrize>())
      tiles.push_back(tile);
  // With no tile to hide no callback would come, so the panel is rebuilt right away.
  if (tiles.empty()) {
    Refresh();
    return;
  }
  engine::Ref<CharsTaskController> self(this);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Each tile hides, but only the last one's callback rebuilds, so Refresh runs once and not
    // once per tile.
    const bool last = i + 1 == tiles.size();
    tiles[i]->Hide([self, last] {
      if (CharsTaskController* panel = self.get(); panel && last) panel->Refresh();
    });
  }
}

void CharsTaskController::Refresh() {
  // Remembers the character by name because rows shift when the list is rebuilt: if the one in row
  // 1 has no tasks left, the one in row 2 moves up and stays selected. A character who drops out
  // hands the selection to row 1.
  const std::string key = characters.empty()
                              ? std::string()
                              : characters[static_cast<std::size_t>(selectedCharIndex - 1)];
  // Reads the store again, so the panel shows what the listeners of the Received event have
  // written by now.
  CollectCharactersTasks();
  auto at = std::find(characters.begin(), characters.end(), key);
  selectedCharIndex = at == characters.end() ? 1 : static_cast<int>(at - characters.begin()) + 1;
  if (characters.empty()) {
    HideWindow();
    return;
  }
  UpdateCharactersMenu();
  UpdateTaskSection();
  UpdateRewardsSection();
}
