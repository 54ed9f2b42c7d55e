/*
 * Drives the HUD from bus events: the task block, enemy health, weapon state, quick-use buttons,
 * info lines, prizes, the upgrade hint and adverts. Start subscribes the handlers and draws the
 * first state, while OnGameStarted finds the scene objects and opens the gate for Update. Handlers
 * mostly set a target or redraw a block; Update then moves the task block, and delayed calls by
 * name close what was opened. Several handlers raise events that this object hears too, so using
 * an item or closing a raid comes back through OnUpdateStatusEvent.
 */
#include "game/hud/Odin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Operations.h"
#include "engine/core/TextForm.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/HudWindows.h"
#include "game/characters/PlayerData.h"
#include "game/characters/SceneLoading.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/JSONList.h"
#include "game/core/Settings.h"
#include "game/core/SpritesCatalog.h"
#include "game/core/Utils.h"
#include "game/core/Variables.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/hud/PromovaAgent.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/l10n/LocalizationManager.h"
#include "game/story/TasksWndController.h"
#include "game/ui/InfoItem.h"
#include "game/ui/SimpleObjectMove.h"

namespace {

// The task block's slide targets, times the GUI scale.
constexpr float kTaskShownX = 560.0f;
// Both targets are non-zero because a target of 0 means that no slide is running.
constexpr float kTaskHiddenX = -890.0f;
// Within this of its target the slide ends on the target.
constexpr float kSlideEnd = 0.001f;
constexpr float kEnemyBlockTime = 5.0f;
constexpr float kEnemyBarWidth = 550.0f;
// Task types whose icon is an item picture.
constexpr int kFirstItemTarget = 30;
constexpr int kLastItemTarget = 34;
// The two placement values that count as the backpack when quick-use items are picked.
constexpr int kBackpack = 0;
constexpr int kSecondBackpack = 999;
constexpr float kChosenButtonScale = 1.3f;
// "RaidEndedClose" asks for the upgrade popup from this level and balance on,
// until the item is researched.
constexpr int kUpgradeLevel = 1;
constexpr double kUpgradeMoney = 100.0;
constexpr int kUpgradeItem = 188;
constexpr float kFingerSmoothTime = 0.5f;
// Both delays count from the closing of the upgrade popup, so the click animation gets one second
// before the finger is hidden.
constexpr float kFingerClickDelay = 3.0f;
constexpr float kFingerHideDelay = 4.0f;
constexpr const char* kContinueScene = "ContinueGame";

const engine::Color kFillRed{224.0f / 255.0f, 35.0f / 255.0f, 7.0f / 255.0f, 1.0f};
const engine::Color kFillOrange{249.0f / 255.0f, 154.0f / 255.0f, 3.0f / 255.0f, 1.0f};
const engine::Color kFillGreen{108.0f / 255.0f, 204.0f / 255.0f, 90.0f / 255.0f, 1.0f};

// A missing holder or one without a text graphic is passed over, so callers need not check their
// optional labels.
void SetText(const engine::Ref<engine::GameObject>& holder, const std::string& text) {
  if (!holder) return;
  if (auto* graphic = holder->GetComponent<engine::TextGraphic>()) graphic->SetText(text);
}

std::string TextOf(const engine::Ref<engine::GameObject>& holder) {
  const auto* graphic = holder ? holder->GetComponent<engine::TextGraphic>() : nullptr;
  return graphic ? graphic->text() : std::string();
}

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& holder) {
  return holder ? holder->GetComponent<engine::Image>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& holder, bool active) {
  if (holder) holder->SetActive(active);
}

bool Listed(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The quick-use choice over the backpack rows (placement 0 or 999) of one
// colour type: the greatest influence for food, the smallest otherwise. The
// running best is kept as a whole number and 0 counts as none yet, so the
// earlier of two equal rows stays.
struct QuickChoice {
  explicit QuickChoice(bool greatestWins) : greatest(greatestWins) {}

  bool greatest = true;
  int best = 0;
  std::shared_ptr<MetricsTypes::Inventory> row;
  std::string pic;
  float influence = 0.0f;

  // Takes the candidate if nothing is held yet or if it beats the held value. For food, influences
  // 10, 25, 25 end on the second row, since the third is not greater; for medicine, 40 then 20
  // ends on the 20.
  void Offer(const std::shared_ptr<MetricsTypes::Inventory>& candidate,
             const DictTypes::Equipment& item) {
    const float value = item.influence_common;
    const float held = static_cast<float>(best);
    if (best != 0 && (greatest ? !(value > held) : !(value < held))) return;
    best = Utils::TruncToInt(value);
    row = candidate;
    pic = item.pic;
    influence = value;
  }
};

}  // namespace

// Binds names to methods so they can be called by text. The names given to Invoke further down,
// such as "hideTask" or "fingerClick", are among them, so a renamed one has to change in both
// places.
Odin::Odin() {
  engine::Operations::Register("showTasksWindow", &Odin::showTasksWindow);
  engine::Operations::Register("showProductionWindow", &Odin::showProductionWindow);
  engine::Operations::Register("showShoppingWindow", &Odin::showShoppingWindow);
  engine::Operations::Register("showResearchWindow", &Odin::showResearchWindow);
  engine::Operations::Register("showSettingsWindow", &Odin::showSettingsWindow);
  engine::Operations::Register("showGameOverWindow", &Odin::showGameOverWindow);
  engine::Operations::Register("moneyBarClick", &Odin::moneyBarClick);
  engine::Operations::Register("goldBarClick", &Odin::goldBarClick);
  engine::Operations::Register("useInventoryItem", &Odin::useInventoryItem);
  engine::Operations::Register("showTask", &Odin::showTask);
  engine::Operations::Register("hideTask", &Odin::hideTask);
  engine::Operations::Register("showTaskButton", &Odin::showTaskButton);
  engine::Operations::Register("hideTaskButton", &Odin::hideTaskButton);
  engine::Operations::Register("dressingEvent", &Odin::dressingEvent);
  engine::Operations::Register("setMaxClip", &Odin::setMaxClip);
  engine::Operations::Register("fingerClick", &Odin::fingerClick);
  engine::Operations::Register("fingerHide", &Odin::fingerHide);
  engine::Operations::Register("UpdatePinnedObjects", &Odin::UpdatePinnedObjects);
}

// ---- start-up

void Odin::Listen(EventsServer& bus, bool add) {
  // One list serves both adding and removing, so the two cannot drift apart. The event is not
  // named here; it follows from the handler's parameter. PopupEvent has three handlers in the
  // list: the task popup, the upgrade hint and the adverts.
  const auto each = [&](auto operation) {
    if (add)
      bus.AddListener(this, operation);
    else
      bus.RemoveListener(this, operation);
  };
  each(&Odin::onDressingEvent);
  each(&Odin::OnGameStarted);
  each(&Odin::UpdatePinnedObjectsListener);
  each(&Odin::updateTaskPopup);
  each(&Odin::PopupStatusListner);
  each(&Odin::UpdateTasksOnTarget);
  each(&Odin::showEnemyHP);
  each(&Odin::onUseWeaponEvent);
  each(&Odin::OnUpdateStatusEvent);
  each(&Odin::GivePrizeListener);
  each(&Odin::showInfoBlock);
  each(&Odin::adScenarioListener);
  each(&Odin::adPopupListener);
}

// Without the globals or the bus nothing is set up and `listening_` stays false, so OnDestroy has
// nothing to remove. The advert lists are filled before the handlers that search them are
// subscribed.
void Odin::Start() {
  if (!G::O || !G::O->EventsServer) return;
  adScenario.clear();
  adPopup.clear();
  if (G::O->Dictionary) {
    // One row can feed both lists; an id of 0 or less adds nothing.
    for (const auto& row : G::O->Dictionary->GetTableData<DictTypes::AdEvents>()) {
      if (row->main_scenario_id > 0) adScenario.push_back(row->main_scenario_id);
      if (row->popup_id > 0) adPopup.push_back(row->popup_id);
    }
  }
  Listen(*G::O->EventsServer, true);
  listening_ = true;
  WeaponBlock();
  // Raised after subscribing so that this object's own status handler is there to hear it and fill
  // the quick-use buttons.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "ConsumeItem"});
  if (G::O->Metrics && Utils::TruncToInt(G::O->Metrics->GetVariable("gold_unlocked").number) == 1)
    SetActive(goldBlock, true);
  if (G::O->PlayerData) G::O->PlayerData->refillAmmo();
}

void Odin::OnDestroy() {
  // The globals or the bus may already be gone at teardown, so both are checked again before the
  // handlers are removed.
  if (listening_ && G::O && G::O->EventsServer) Listen(*G::O->EventsServer, false);
  listening_ = false;
}

// Finds the player's controller and the HUD objects by name, and takes the GUI scale that the
// slide targets are multiplied by. Update does nothing until this has set `isGameStarted` and a
// controller was found.
void Odin::OnGameStarted(HeroEvent&) {
  if (engine::GameObject* player = world().Find("PlayerMain"))
    cc = player->GetComponent<engine::ThirdPersonController>();
  guiLayer = world().Find(kHudObject);
  playerArrow = world().Find(kPlayerArrow);
  if (guiLayer) guiScaleValue = guiLayer->transform()->localScale().x;
  UpdatePinnedObjects();
  isGameStarted = true;
  minimapDistance = kMinimapDistance;
  minimapScale = kMinimapScale;
  world().log().Info("minimapDistance = " + engine::ToText(minimapDistance));
  if (G::O && G::O->ObjectsGenerator) G::O->ObjectsGenerator->updateTargetPins();
  ShowTaskCount();
}

void Odin::UpdatePinnedObjectsListener(UpdateOdinEvent&) {
  UpdatePinnedObjects();
}

// ---- frame

void Odin::Update() {
  if (!isGameStarted || !cc) return;
  MoveTaskBlock(world().time().deltaTime());
  PinsFrameStep();
}

// Moves the block one step towards `taskBlockXto` in x only; y and z of the goal are the block's
// own. At a GUI scale of 0.5 the shown target is 280 and the hidden one -445. On arrival the
// target goes back to 0, which stops further work until SlideIn or hideTask sets a new one.
void Odin::MoveTaskBlock(float deltaTime) {
  if (taskBlockXto == 0.0f || !taskBlock) return;
  engine::Transform* block = taskBlock->transform();
  const engine::Vector3 at = block->position();
  if (at.x == taskBlockXto) {
    taskBlockXto = 0.0f;
    return;
  }
  const engine::Vector3 goal{taskBlockXto, at.y, at.z};
  engine::Vector3 next =
      SimpleObjectMove::SmoothDamp(at, goal, buttonVelocity, smoothTime, deltaTime);
  // Smoothing only creeps towards its goal, so the last bit is jumped; without it the equality
  // tests that end the slide might not come true for a long time.
  if (std::abs(next.x - taskBlockXto) < kSlideEnd) next = goal;
  block->SetPosition(next);
  if (next.x == taskBlockXto) taskBlockXto = 0.0f;
}

// ---- task block

int Odin::OpenTaskCount() const {
  // Counts the stored task rows whose `completed` is 0; without a store the answer is 0.
  if (!G::O || !G::O->Metrics) return 0;
  int open = 0;
  G::O->Metrics->ForEachRow<MetricsTypes::Targets>(
      [&](const MetricsTypes::Targets& row) { open += row.completed == 0 ? 1 : 0; });
  return open;
}

void Odin::ShowTaskCount() {
  SetText(taskCounter, std::to_string(OpenTaskCount()));
}

void Odin::SetTaskLook(bool done) {
  SetActive(taskCheckImage, done);
  if (engine::Image* image = ImageOf(taskBlock)) image->SetSprite(done ? taskDone : taskOrd);
}

// Only sets the target; Update does the moving. The button that calls the block back is hidden
// while the block is out, and hideTask brings it back.
void Odin::SlideIn() {
  taskBlockXto = guiScaleValue * kTaskShownX;
  hideTaskButton();
}

// Shared by the three task handlers, which differ in portrait, icon rule and display time. It
// fills the portrait, text, counter and icon, then slides the block in and schedules its return.
void Odin::FillTask(DictTypes::Targets& row, const std::string& portrait, bool equipmentIcons,
                    float hideAfter) {
  const engine::Resources& resources = world().resources();
  if (engine::Image* avatar = ImageOf(taskAvatar))
    avatar->SetSprite(resources.Load<engine::Sprite>(portrait));
  if (G::O->L10n) {
    bool exists = false;
    // The localized text replaces the one in the row. If none is found the row's text becomes
    // empty, and the label below keeps what it showed before.
    row.target_text = G::O->L10n->GetText<L10nTypes::Targets>(row.id, exists).value_or("");
    if (!exists) world().log().Warning("Odin: no task text " + std::to_string(row.id));
  }
  if (!row.target_text.empty()) SetText(taskText, row.target_text);
  ShowTaskCount();
  if (!row.target_icon.empty()) {
    // Types 30 to 34 take the picture from the equipment folder, but only if the caller allows it:
    // type 32 does with `equipmentIcons` set, while type 29 uses the targets folder either way.
    const bool item =
        equipmentIcons && row.target_type >= kFirstItemTarget && row.target_type <= kLastItemTarget;
    const std::string& folder =
        item ? SpritesCatalog::Folders::equip : SpritesCatalog::Folders::targets;
    if (engine::Image* icon = ImageOf(taskIcon))
      icon->SetSprite(resources.Load<engine::Sprite>(folder + row.target_icon));
    SetActive(taskIcon, true);
  } else {
    SetActive(taskIcon, false);
  }
  SlideIn();
  // With `hideAfter` 3 the block starts back after three seconds, and hideTask brings the button
  // back one second later.
  Invoke("hideTask", hideAfter);
}

namespace {

// Reads the dictionary without a check, so callers test it first. A missing row is logged here,
// and callers test the returned pointer before using it.
std::shared_ptr<DictTypes::Targets> TaskRow(engine::World& world, int id) {
  bool exists = false;
  auto row = G::O->Dictionary->GetRowData<DictTypes::Targets>(id, exists);
  if (!exists) world.log().Warning("Odin: no task " + std::to_string(id));
  return row;
}

}  // namespace

// The counter is refreshed for any status, since the number of open tasks may have changed; the
// block itself appears only for a completed task with a valid id.
void Odin::UpdateTasksOnTarget(TargetEvent& ev) {
  ShowTaskCount();
  if (ev.status != TargetEvent::Status::Completed) return;
  SetTaskLook(true);
  if (ev.targetID <= 0 || !G::O->Dictionary) return;
  if (auto row = TaskRow(world(), ev.targetID))
    FillTask(*row, SpritesCatalog::Folders::chars + row->target_creator, true, 3.0f);
}

// The ordinary look is restored before the checks, so a popup without a task also clears the
// completed look. The block slides in only once a popup carrying a task closes, and stays for four
// seconds.
void Odin::updateTaskPopup(PopupEvent& ev) {
  SetTaskLook(false);
  if (!ev.popupData || ev.popupData->target_id <= 0 || ev.action != PopupEvent::Actions::Close ||
      !G::O->Dictionary)
    return;
  const int id = ev.popupData->target_id;
  world().log().Info("TARGET ID: " + std::to_string(id));
  if (auto row = TaskRow(world(), id))
    FillTask(*row, SpritesCatalog::Folders::chars + row->target_creator, true, 4.0f);
}

void Odin::updateTask(ScenarioEvent& ev) {
  SetTaskLook(false);
  if (ev.targetID <= 0 || !G::O || !G::O->Dictionary || !G::O->Metrics) return;
  auto row = TaskRow(world(), ev.targetID);
  if (!row) return;
  // The portrait comes from the stored task's sender and not from the dictionary's creator, so
  // rows with an empty sender are skipped in the search.
  const auto task = G::O->Metrics->Find<MetricsTypes::Targets>([&](const MetricsTypes::Targets& t) {
    return t.target_dict_id == ev.targetID && !t.sender.empty();
  });
  const std::string sender = task ? task->sender : std::string();
  world().log().Info("SENDER: " + sender);
  FillTask(*row, SpritesCatalog::Folders::chars + sender, false, 3.0f);
}

void Odin::showTask() {
  SlideIn();
}

// Sends the block off screen and gives it a second before the button that recalls it appears.
void Odin::hideTask() {
  taskBlockXto = guiScaleValue * kTaskHiddenX;
  Invoke("showTaskButton", 1.0f);
}

void Odin::showTaskButton() {
  SetActive(taskButton, true);
}

void Odin::hideTaskButton() {
  SetActive(taskButton, false);
}

// ---- enemy block

void Odin::showEnemyHP(EnemyHPEvent& ev) {
  if (ev.enemyId == 0 || !G::O || !G::O->Dictionary) return;
  DataManager& dictionary = *G::O->Dictionary;
  int characterId = ev.enemyId;
  if (!ev.isCharacterID) {
    bool exists = false;
    const auto type = dictionary.GetRowData<DictTypes::EnemiesTypes>(ev.enemyId, exists);
    // The type's characters are stored as a JSON list, and the first one stands for the whole
    // type. A missing type row becomes an empty list, so both cases end in the same warning.
    const Utils::JSONList::Int ids(exists ? std::optional<std::string_view>(type->character_id)
                                          : std::nullopt);
    if (ids.empty()) {
      world().log().Warning("Odin: no character of enemy type " + std::to_string(ev.enemyId));
      return;
    }
    characterId = ids.front();
  }
  bool exists = false;
  const auto character = dictionary.GetRowData<DictTypes::Characters>(characterId, exists);
  if (!exists) {
    world().log().Warning("Odin: no character " + std::to_string(characterId));
    return;
  }
  // Stops the pending hide only after the lookups have succeeded, so a failed one leaves a block
  // already on screen to its old timer. The routine started at the end gives the new reading its
  // full five seconds.
  StopRoutine(kHideEnemyRoutine);
  if (G::O->L10n) {
    bool named = false;
    const std::string name =
        G::O->L10n->GetText<L10nTypes::Characters>(character->characters_text_id, named)
            .value_or("");
    if (!name.empty()) SetText(enemyTitle, name);
  }
  if (engine::Image* face = ImageOf(enemyFace))
    face->SetSprite(world().resources().Load<engine::Sprite>(SpritesCatalog::Folders::targets +
                                                             character->pic));
  // The bar keeps its width and is shifted left by the lost part: 100% gives x = 0, 40% gives 220
  // - 550 = -330, and 0% gives -550.
  if (enemyBar)
    enemyBar->transform()->SetLocalPosition(
        {ev.hpPerc / 100.0f * kEnemyBarWidth - kEnemyBarWidth, 0.0f, 0.0f});
  SetActive(enemyBlock, true);
  world().log().Info("enemy block: " + TextOf(enemyTitle) + " " + engine::ToText(ev.hpPerc) + "%");
  StartRoutine(kHideEnemyRoutine, HideEnemyBlock());
}

// Runs under one routine name that showEnemyHP stops and starts again, so the wait is counted from
// the latest reading.
engine::Routine Odin::HideEnemyBlock() {
  co_await engine::Wait(kEnemyBlockTime);
  SetActive(enemyBlock, false);
  world().log().Info("enemy block hidden");
}

// ---- weapon block

void Odin::WeaponBlock() {
  if (!G::O || !G::O->PlayerData) return;
  PlayerData& player = *G::O->PlayerData;
  // Both figures are shown one below what the player state reports and never below 0: a clip size
  // of 31 with 16 rounds left reads 15 of 30.
  const int capacity = std::max(player.getClipSize() - 1, 0);
  const int shots = std::max(player.getClipAmmo() - 1, 0);
  SetText(ammoValue, std::to_string(capacity));
  SetText(clipValue, std::to_string(shots));
  world().log().Info("WEAPON USING: " + std::to_string(shots) + " / " + std::to_string(capacity));
  // An empty capacity counts as a full clip: no division by zero reaches the fill.
  const float percentage =
      capacity == 0 ? 100.0f : static_cast<float>(shots + 1) / static_cast<float>(capacity) * 100;
  world().log().Info("durabilityValue: " + engine::ToText(percentage));
  if (engine::Image* fill = ImageOf(weaponDurabilityFill)) {
    // 15 of 30 gives (15 + 1) / 30, about 53%, so orange and a fill of 0.53. The limits belong to
    // the upper band: exactly 30 is orange and exactly 70 is green.
    fill->SetColor(percentage < 30.0f ? kFillRed : percentage < 70.0f ? kFillOrange : kFillGreen);
    fill->SetFillAmount(percentage / 100.0f);
  }
}

void Odin::onDressingEvent(DressingEvent&) {
  if (!G::O || !G::O->PlayerData) return;
  const gearData gear = G::O->PlayerData->getPlayerEquipment();
  // Gun types 1 and 2 hide the ammo block. With no weapon in hand its visibility stays as it was,
  // but the figures are redrawn in both cases.
  if (gear.weapon) {
    const int gunType = gear.weapon->dict.gun_type;
    SetActive(ammoBlock, gunType != 1 && gunType != 2);
  }
  WeaponBlock();
}

void Odin::onUseWeaponEvent(UseWeaponEvent&) {
  WeaponBlock();
}

void Odin::setMaxClip() {
  if (!G::O || !G::O->PlayerData) return;
  PlayerData& player = *G::O->PlayerData;
  // Writes the clip label only, leaving the fill bar alone. A total of 1 or less shows 0, and
  // otherwise a clip size of 31 shows 30, in line with the one-less rule of WeaponBlock.
  SetText(clipValue, std::to_string(player.getTotalAmmo() <= 1 ? 0 : player.getClipSize() - 1));
}

// Goes through the bus instead of redrawing directly, so other listeners hear of it; this object's
// own onDressingEvent is one of them.
void Odin::dressingEvent() {
  if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(DressingEvent{.status = true});
}

// ---- quick-use buttons

namespace {

// Walks the backpack rows (placement 0 or 999) with their items; a row whose
// item the dictionary lacks is logged and passed over.
template <class Visit>
void EachQuickUseRow(engine::World& world, Visit&& visit) {
  // The globals, the stored data and the dictionary are used unchecked here; both callers test
  // them before the walk.
  DataManager& dictionary = *G::O->Dictionary;
  for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::Inventory>()) {
    if (row->placement != kBackpack && row->placement != kSecondBackpack) continue;
    bool exists = false;
    const auto item = dictionary.GetRowData<DictTypes::Equipment>(row->item_id, exists);
    if (!exists) {
      world.log().Warning("Odin: no item " + std::to_string(row->item_id));
      continue;
    }
    visit(row, *item);
  }
}

}  // namespace

void Odin::QuickUseRefresh() {
  world().log().Info("ConsumeItem");
  // Both buttons first go back to their empty picture and normal size, so one whose last item was
  // used up does not keep the old look.
  const auto reset = [](const engine::Ref<engine::GameObject>& button,
                        const std::shared_ptr<engine::Sprite>& sprite) {
    if (!button) return;
    if (engine::Image* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
    button->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  };
  reset(foodButton, emptyFood);
  reset(healButton, emptyHeal);
  if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
  // One walk over the rows serves both choices: food looks for the greatest influence, medicine
  // for the smallest.
  QuickChoice food(true);
  QuickChoice medicine(false);
  EachQuickUseRow(world(), [&](const auto& row, const DictTypes::Equipment& item) {
    if (item.colore_type == kFood) food.Offer(row, item);
    if (item.colore_type == kMedicine) medicine.Offer(row, item);
  });
  const auto show = [&](const engine::Ref<engine::GameObject>& button, const QuickChoice& choice) {
    if (!choice.row || !button) return;
    if (engine::Image* image = button->GetComponent<engine::Image>())
      image->SetSprite(
          world().resources().Load<engine::Sprite>(SpritesCatalog::Folders::equip + choice.pic));
    button->transform()->SetLocalScale({kChosenButtonScale, kChosenButtonScale, 1.0f});
  };
  show(healButton, medicine);
  show(foodButton, food);
}

// Repeats the choice made by QuickUseRefresh, so for food and medicine the item consumed is the
// one the button shows. A colour type other than food is applied as health.
void Odin::useInventoryItem(int coloreType) {
  if (!G::O || !G::O->Metrics || !G::O->Dictionary || !G::O->PlayerData) return;
  QuickChoice choice(coloreType == kFood);
  EachQuickUseRow(world(), [&](const auto& row, const DictTypes::Equipment& item) {
    if (item.colore_type == coloreType) choice.Offer(row, item);
  });
  if (!choice.row || choice.row->id <= 0) return;
  // Only whole points are applied: an influence of 12.7 adds 12.
  const float amount = static_cast<float>(Utils::TruncToInt(choice.influence));
  if (coloreType == kFood)
    G::O->PlayerData->changeFood(amount);
  else
    G::O->PlayerData->changeHealth(amount);
  // The count is stored as text. A stack of 3 is written back as 2, while a count of 1 or less
  // deletes the row. This happens after the walk over the table has ended, so no row is removed
  // during it.
  const float count = CountFromText(choice.row->count);
  if (count > 1.0f) {
    choice.row->count = CountToText(count - 1.0f);
    G::O->Metrics->UpdateRowData(choice.row);
  } else {
    G::O->Metrics->DeleteRowData(choice.row);
  }
  // Comes back to QuickUseRefresh through the status handler, so the button moves on to the next
  // item or to its empty picture.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "ConsumeItem"});
}

// ---- info lines, prizes, status

void Odin::showInfoBlock(InfoShowEvent& ev) {
  if (!infoBlock || !infoPrefab) return;
  // Lines already going at the end of this frame do not count, so two
  // lines in one frame still leave two.
  std::vector<engine::GameObject*> staying;
  for (engine::Transform* child : infoBlock->transform()->children())
    if (!world().IsDestroyPending(child->gameObject())) staying.push_back(child->gameObject());
  // At most one line is removed per call, the first child, which makes room for the new one: with
  // two staying, one goes and one comes, leaving two.
  if (staying.size() > 1) world().Destroy(staying.front());
  engine::GameObject* line = world().Instantiate(*infoPrefab, infoBlock.get());
  line->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* item = line->GetComponent<InfoItem>();
  if (!item) return;
  SetText(item->infoText, ev.text);
  // If the picture cannot be loaded, the line keeps the one from its prefab.
  if (auto sprite = world().resources().Load<engine::Sprite>(ev.image))
    if (engine::Image* image = ImageOf(item->infoImage)) image->SetSprite(sprite);
  item->lifeTime = ev.duration;
}

void Odin::GivePrizeListener(PrizeEvent& ev) {
  // Prizes are paid out in the Received phase alone, so the event's other phases cannot pay them a
  // second time.
  if (ev.phase != PrizeEvent::Phase::Received) return;
  for (const Prize& prize : ev.prizes) {
    switch (prize.prizeType) {
      case Prize::PrizeType::Eqp:
        if (G::O->ObjectsGenerator)
          G::O->ObjectsGenerator->AddInventoryItem(prize.prizeID, std::to_string(prize.prizeNumber),
                                                   false);
        break;
      case Prize::PrizeType::Money:
        if (G::O->PlayerData) G::O->PlayerData->changeMoney(prize.prizeNumber);
        break;
      case Prize::PrizeType::Xp:
        if (G::O->PlayerData) G::O->PlayerData->changeExp(prize.prizeNumber);
        break;
    }
  }
  // The notices follow the loop, so listeners hear them once per event, after the whole set of
  // prizes has been handled.
  EventsServer& bus = *G::O->EventsServer;
  bus.Invoke(UpdateStatusEvent{.type = "Inventory"});
  bus.Invoke(UpdateStatusEvent{.type = "Profile"});
  bus.Invoke(UpdateBalanceEvent{});
}

void Odin::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  if (ev.type == "playerOnBase") {
    if (G::O->PlayerData) G::O->PlayerData->refillAmmo();
  } else if (ev.type == "clipChange") {
    // The clip label is updated two seconds after the notice, through the registered name.
    Invoke("setMaxClip", 2.0f);
  } else if (ev.type == "RaidEndedClose") {
    if (!G::O->PlayerData || !G::O->Metrics) return;
    PlayerData& player = *G::O->PlayerData;
    player.changeEnergy(-1);
    DataManager& metrics = *G::O->Metrics;
    // The level has to be above 1, so 2 is the first that qualifies; a balance of exactly 100 is
    // enough. An unlock row for item 188 ends the requests. Closing the requested popup then
    // starts the finger hint in PopupStatusListner.
    if (player.getPlayerLevel() > kUpgradeLevel &&
        metrics.GetVariable("wood_rubles").number >= kUpgradeMoney &&
        !metrics.Find<MetricsTypes::EquipmentUnlock>(
            [](const MetricsTypes::EquipmentUnlock& row) { return row.item_id == kUpgradeItem; }))
      G::O->EventsServer->Invoke(
          PopupEvent{.action = PopupEvent::Actions::Request, .popupID = kUpgradePopup});
  } else if (ev.type == "ConsumeItem") {
    QuickUseRefresh();
  }
}

// ---- upgrade hint

engine::Vector3 Odin::FingerHome() const {
  // Half the width to the right and half the height down: a 200 by 100 rect gives (100, -50). If
  // the transform is not a RectTransform the size counts as zero and the home is the origin.
  const auto* own = dynamic_cast<const engine::RectTransform*>(transform());
  const engine::Vector2 size = own ? own->rect().size() : engine::Vector2{0.0f, 0.0f};
  return {size.x * 0.5f, -size.y * 0.5f, 0.0f};
}

void Odin::PopupStatusListner(PopupEvent& ev) {
  if (ev.popupID != kUpgradePopup || ev.action != PopupEvent::Actions::Close) return;
  engine::GameObject* upgrade = world().Find(kUpgradeButton);
  if (!upgrade || !fingerObj) return;
  // The finger is shown at its home and given the upgrade button's local position, cut to whole
  // numbers, as its goal. Its animation is halted for the trip; the two delayed calls then play
  // the click and put the finger away.
  fingerObj->SetActive(true);
  fingerObj->transform()->SetLocalPosition(FingerHome());
  if (auto* mover = fingerObj->GetComponent<SimpleObjectMove>()) {
    const engine::Vector3& goal = upgrade->transform()->localPosition();
    mover->smoothTime = kFingerSmoothTime;
    mover->targetLocalX = Utils::TruncToInt(goal.x);
    mover->targetLocalY = Utils::TruncToInt(goal.y);
  }
  if (auto* animator = fingerObj->GetComponent<engine::Animator>()) animator->StopPlayback();
  Invoke("fingerClick", kFingerClickDelay);
  Invoke("fingerHide", kFingerHideDelay);
}

void Odin::fingerClick() {
  if (!fingerObj) return;
  if (auto* animator = fingerObj->GetComponent<engine::Animator>()) animator->Play(kFingerState);
}

void Odin::fingerHide() {
  if (!fingerObj) return;
  if (auto* animator = fingerObj->GetComponent<engine::Animator>()) animator->StopPlayback();
  // Returned to its home before being hidden, so it does not rest at the button between hints.
  fingerObj->transform()->SetLocalPosition(FingerHome());
  fingerObj->SetActive(false);
}

// ---- scenario hooks and adverts

void Odin::ShowInterstitial() {
  if (G::O && G::O->PromovaAgent)
    G::O->PromovaAgent->ShowInterstitial();
  else
    world().log().Warning("Odin: no ad agent for an interstitial");
}

void Odin::adScenarioListener(ScenarioEvent& ev) {
  // An advert follows the end of a listed scenario of any type, whereas the steps below apply only
  // when a main scenario begins.
  if (ev.phase == ScenarioEvent::Phase::Ended && Listed(adScenario, ev.scenarioID))
    ShowInterstitial();
  if (ev.phase != ScenarioEvent::Phase::Began ||
      ev.scenarioType != ScenarioEvent::ScenarioType::Main)
    return;
  if (G::O->PlayerData) G::O->PlayerData->sendStats();
  // When the last main scenario begins, the continue scene is loaded; the player's statistics have
  // already been sent by then.
  if (G::O->Settings && ev.scenarioID == G::O->Settings->lastMainScenario) {
    if (SceneLoading* loader = SceneLoading::Of(world()))
      loader->Load(kContinueScene);
    else
      world().log().Warning("Odin: no scene loader for " + std::string(kContinueScene));
  }
}

void Odin::adPopupListener(PopupEvent& ev) {
  if (ev.action == PopupEvent::Actions::Close && Listed(adPopup, ev.popupID)) ShowInterstitial();
}

// ---- window buttons

void Odin::showTasksWindow() {
  // A missing parent object and a window that fails to open end in the same warning.
  engine::GameObject* windows = world().Find("Windows");
  if (!windows || !TasksWndController::OpenUnder(world(), windows))
    world().log().Warning("Odin: no tasks window to open");
}

void Odin::showProductionWindow() {
  // Without a window router the tap does nothing; the other router buttons below behave the same
  // way.
  if (HudWindows* router = HudWindows::Of(world())) router->showProductionWindow(0, 1);
}

void Odin::showShoppingWindow() {
  if (HudWindows* router = HudWindows::Of(world())) router->showShopWindow(1, 1);
}

void Odin::showResearchWindow() {
  // Research cannot be opened while the player is on a raid.
  if (G::O && G::O->Variables && G::O->Variables->playerOnRaid) return;
  if (HudWindows* router = HudWindows::Of(world())) router->showResearchWindow();
}

void Odin::showSettingsWindow() {
  if (HudWindows* router = HudWindows::Of(world())) router->showSettingsWindow();
}

void Odin::showGameOverWindow() {
  if (HudWindows* router = HudWindows::Of(world())) router->showGameOverWindow();
}

void Odin::moneyBarClick() {
  // The prompt is shown only if its parent object exists in the scene; the gold bar follows the
  // same rule with a different prompt kind.
  if (world().Find(NoMoneyPrompt::kParent)) NoMoneyPrompt::Show(world(), NoMoneyPrompt::kMoney);
}

void Odin::goldBarClick() {
  if (world().Find(NoMoneyPrompt::kParent))
    NoMoneyPrompt::Show(world(), NoMoneyPrompt::kGoldenShop);
}
