/*
 * Builds the tasks window from the unfinished tasks, fills the details of the selected one and
 * animates opening and closing. Start makes the rows and then selects one through OnTaskRowTap,
 * the same path a tap takes. A Row carries both the task's progress and its dictionary record, so
 * a selection needs no new search for them. The record's target_type then decides the title, name,
 * picture and terms, each in a switch of its own. Open and Close run on delays and transitions and
 * report through eventOpen and eventClose; a window made by OpenUnder is destroyed from the
 * latter.
 */
#include "game/story/TasksWndController.h"

#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/MegaObject.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/L10nTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/story/TaskViews.h"
#include "game/ui/BuildingBar.h"
#include "game/ui/Transition.h"

namespace {

// Part templates of the window.
constexpr const char* kTaskRow = "TasksWindow/TaskRow";
constexpr const char* kTargetItem = "TasksWindow/TargetItem";
constexpr const char* kTargetChar = "TasksWindow/TargetChar";
constexpr const char* kTargetMoney = "TasksWindow/TargetMoney";
constexpr const char* kTargetXp = "TasksWindow/TargetXp";
constexpr const char* kUIImage = "UIImage";
constexpr const char* kLocation = "TasksWindow/Location";
constexpr const char* kTime = "TasksWindow/Time";
constexpr const char* kPerson = "TasksWindow/Person";
constexpr const char* kStatus = "TasksWindow/Status";
constexpr const char* kQuantity = "TasksWindow/Quantity";

// The opening: the steps' delays, the fades and the moves.
constexpr float kStepDelay = 0.1f;
constexpr float kBackgroundFade = 0.2f;
constexpr float kPanelFade = 0.15f;
constexpr float kPanelMove = 0.2f;
constexpr float kPanelDrop = 100.0f;
constexpr float kCloseFade = 0.25f;

// The list: the gap above the divider, below it, and the content's extra
// height with additional tasks.
constexpr float kDividerGap = 50.0f;
constexpr float kBelowDivider = 40.0f;
constexpr float kExtraHeight = 200.0f;

// Where the details' pieces stand.
const engine::Vector2 kNameAt{0.0f, 492.0f};
const engine::Vector2 kBuildingNameAt{0.0f, 532.0f};
const engine::Vector3 kPieceScale{0.7f, 0.7f, 0.0f};
const engine::Vector3 kArrowScale{1.1f, 1.1f, 0.0f};
const engine::Vector2 kGivenAt{-255.0f, 94.0f};
const engine::Vector2 kArrowAt{0.0f, 80.0f};
const engine::Vector2 kReceiverAt{248.0f, -5.0f};

// A row without dictionary data counts as additional, so callers can test a row that was never
// filled, such as an empty curRow.
bool IsMain(const TasksWndController::Row& row) {
  return row.targetData && row.targetData->is_main == 1;
}

void Place(engine::GameObject* go, const engine::Vector3& at) {
  if (go) go->transform()->SetLocalPosition(at);
}

// The cast also covers objects whose transform is not a RectTransform: they are left where they
// are, as is a null object.
void Anchor(engine::GameObject* go, const engine::Vector2& at) {
  if (auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr)
    rect->SetAnchoredPosition(at);
}

float Height(engine::GameObject* go) {
  return MegaBehavior::GetSize(go).y;
}

// The children are gathered before the first is destroyed, because destroying one while walking by
// index would shift the rest and skip some.
void DestroyChildren(engine::World& world, engine::GameObject* parent) {
  std::vector<engine::GameObject*> children;
  for (std::size_t i = 0; i < parent->transform()->childCount(); ++i)
    children.push_back(parent->transform()->GetChild(i)->gameObject());
  for (engine::GameObject* child : children) world.DestroyImmediate(child);
}

}  // namespace

// ---- colours

const engine::Color& TasksWndController::RowTextColors::DefMain() {
  // A function static is computed at the first call and lives until the program ends, so the
  // returned reference stays valid and the hex text is parsed only once.
  static const engine::Color color = Utils::ColorHexToRGB("#90867B");
  return color;
}

const engine::Color& TasksWndController::RowTextColors::DefAdd() {
  static const engine::Color color = Utils::ColorHexToRGB("#5C686D");
  return color;
}

const engine::Color& TasksWndController::RowTextColors::Selected() {
  static const engine::Color color = Utils::ColorHexToRGB("#CABEAC");
  return color;
}

// ---- set-up

TasksWndController::TasksWndController() {
  engine::Operations::Register("Open", &TasksWndController::Open);
  engine::Operations::Register("Close", &TasksWndController::Close);
}

void TasksWndController::Start() {
  Utils::ScaleAdaptive(GetChild("Content")->transform());
  CreateTasksList();
  // The list must come first, since CreateTasksList sets curRow. With no open task there is
  // nothing to select, and the details stay as the template has them.
  if (!tasksRows.empty() && curRow.task) OnTaskRowTap(curRow);
}

void TasksWndController::OnDestroy() {
  // The completed event is reached through a static call and is not owned by the window, so a
  // window destroyed during its closing fade has to take its listener out here.
  if (closeListener_) Transition::completedEvent().Remove(*closeListener_);
  closeListener_.reset();
}

// ---- helpers

engine::GameObject* TasksWndController::Piece(const char* templatePath,
                                              engine::GameObject* parent) {
  // Failure ends in an exception instead of a null result, which lets callers use the new piece
  // without a check.
  engine::GameObject* made = world().resources().Instantiate(templatePath, parent);
  if (!made) throw ChildNotFoundException(templatePath);
  return made;
}

engine::TextGraphic* TasksWndController::Label(const std::string& name, engine::GameObject* under) {
  // A null parent means a search from the window itself. A child without a text component throws
  // just as a missing one does, so callers chain SetText directly.
  engine::GameObject* go = under ? GetChild(name, under) : GetChild(name);
  engine::TextGraphic* label = go ? go->GetComponent<engine::TextGraphic>() : nullptr;
  if (!label) throw ChildNotFoundException(name);
  return label;
}

std::shared_ptr<engine::Sprite> TasksWndController::Sprite(const std::string& path) {
  return world().resources().Load<engine::Sprite>(path);
}

// ---- the list

void TasksWndController::CreateTasksList() {
  Label("ListTitle", nullptr)->SetText(TaskViews::Texts().GetText("main_tasks"));
  engine::GameObject* content = GetChild("SVContent");
  float y = 0.0f;
  float extraHeight = 0.0f;
  engine::GameObject* last = nullptr;
  std::vector<Row> additional;
  int openTasks = 0;
  for (const auto& task : G::O->Metrics->GetTableData<MetricsTypes::Targets>()) {
    // Completed tasks are skipped before an index is taken, so indexes count open tasks only: an
    // open, a completed and another open task give rows 0 and 1.
    if (task->completed != 0) continue;
    auto target = TaskViews::Dictionary().GetRowData<DictTypes::Targets>(task->target_dict_id);
    engine::GameObject* made = Piece(kTaskRow, content);
    last = made;
    Row row{.index = openTasks++, .task = made, .targetData = target, .taskData = task};
    tasksRows.push_back(row);
    // Main rows are placed at once, while the others wait in a second list, since their positions
    // depend on the height of all main rows. Down is negative y, so y grows as the depth used so
    // far and is negated on placing. With rows 100 high, three main rows stand at 0, -100 and
    // -200.
    if (target->is_main == 1) {
      Place(made, {0.0f, -y, 0.0f});
      y += Height(made);
    } else {
      additional.push_back(row);
    }
    // A picture that does not load leaves the template's own sprite in place; the icon below
    // follows the same rule.
    if (auto sprite = Sprite(SpritesCatalog::Folders::chars + task->sender))
      GetChild<engine::Image>("Avatar", made)->SetSprite(sprite);
    if (auto sprite = Sprite(SpritesCatalog::Folders::targets + target->target_icon))
      GetChild<engine::Image>("Icon", made)->SetSprite(sprite);
    engine::TextGraphic* text = Label("TaskText", made);
    text->SetText(TaskViews::Texts().GetText<L10nTypes::Targets>(target->target_text_id));
    // Each row starts in the main colour; the additional ones are recoloured when they are placed
    // below the divider.
    text->SetColor(RowTextColors::DefMain());
    AddTaskRowTapListener(row);
    // The first main row, or without one the first row of is_main 0.
    if (target->is_main == 0 && !curRow.task) curRow = row;
    // For tasks in the order additional A, main B, main C: A is taken as the first row, B replaces
    // it because A is not main, and C changes nothing because B is. An is_main other than 0 or 1
    // puts a row among the additional ones but never makes it curRow.
    if (target->is_main == 1 && (!curRow.task || !IsMain(curRow))) curRow = row;
  }
  if (!additional.empty()) {
    engine::GameObject* divider = GetChild("Devider");
    TaskViews::Show(divider, true);
    // Continuing with three main rows 100 high, y is 300, so the divider stands at -350. If the
    // divider is 20 high, y becomes 350 + 20 + 40 = 410, and two additional rows go to -410 and
    // -510.
    y += kDividerGap;
    Place(divider, {0.0f, -y, 0.0f});
    Label("DeviderTitle", nullptr)->SetText(TaskViews::Texts().GetText("additional_tasks"));
    y += Height(divider) + kBelowDivider;
    extraHeight = kExtraHeight;
  }
  for (const Row& row : additional) {
    Label("TaskText", row.task.get())->SetColor(RowTextColors::DefAdd());
    Place(row.task.get(), {0.0f, -y, 0.0f});
    y += Height(row.task.get());
  }
  // The rows as the list shows them, for the run's log.
  std::string mainIds;
  std::string additionalIds;
  for (const Row& row : tasksRows) {
    std::string& ids = IsMain(row) ? mainIds : additionalIds;
    ids += (ids.empty() ? "" : ", ") + std::to_string(row.targetData->id);
  }
  world().log().Info("tasks window: main tasks " + (mainIds.empty() ? "none" : mainIds) +
                     "; additional tasks " + (additionalIds.empty() ? "none" : additionalIds));
  // Without an open task the content keeps its size. Otherwise the last row's height stands for
  // every row: three main and two additional rows of 100 give 200 + 100 * 5 = 700, where the extra
  // 200 makes room for the divider and its gaps.
  if (!last) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content->transform()))
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    extraHeight + Height(last) * static_cast<float>(openTasks));
}

void TasksWndController::AddTaskRowTapListener(const Row& row) {
  auto* button = row.task->GetComponent<engine::Button>();
  if (!button) return;
  // The lambda keeps its own copy of the row, because the caller's Row is a local of the loop. The
  // window is held through a Ref and looked up at each tap, so a tap that finds no window does
  // nothing.
  engine::Ref<TasksWndController> self(this);
  button->onClick.AddListener([self, row] {
    if (TasksWndController* window = self.get()) window->OnTaskRowTap(row);
  });
}

void TasksWndController::OnTaskRowTap(const Row& row) {
  print("SELECTED TARGET ", row.targetData->id, row.targetData->target_type);
  // All rows go back to their unselected look before the tapped one is marked, so the previous
  // selection need not be remembered. The row passed in must carry targetData, which is read
  // before its object is checked.
  for (const Row& other : tasksRows) {
    if (!other.task) continue;
    Label("TaskText", other.task.get())
        ->SetColor(IsMain(other) ? RowTextColors::DefMain() : RowTextColors::DefAdd());
    TaskViews::Show(GetChild("BgSelected", other.task.get()), false);
  }
  if (!row.task) return;
  Label("TaskText", row.task.get())->SetColor(RowTextColors::Selected());
  TaskViews::Show(GetChild("BgSelected", row.task.get()), true);
  UpdateTaskDetailesView(*row.targetData, *row.taskData);
}

// ---- the details

std::string TasksWndController::TitleKey(int targetType) {
  // Types 1, 6 and 11 have pictures or terms of their own further down but share the general key
  // here with unknown types.
  switch (targetType) {
    case 2:
      return "kill_enemies";
    case 12:
      return "find_character";
    case 31:
      return "find_item";
    case 32:
    case 33:
    case 34:
      return "bring_item";
    case 41:
      return "earn_money";
    case 42:
      return "receive_xp";
    case 51:
      return "cut_the_tree";
    default:
      return "your_target";
  }
}

void TasksWndController::UpdateTaskDetailesView(const DictTypes::Targets& targetData,
                                                const MetricsTypes::Targets& taskData) {
  // Each of the four steps clears or overwrites what the previously selected task left in its
  // part, so tasks of different types can follow one another. A new target_type may need a case in
  // each of them.
  ShowTitle(targetData);
  ShowTargetName(targetData, taskData);
  ShowTargetPicture(targetData);
  ShowTerms(targetData, taskData);
  // Unused resources would be unloaded here; the headless resources keep
  // nothing that needs it.
}

void TasksWndController::ShowTitle(const DictTypes::Targets& target) {
  std::string title = TaskViews::Texts().GetText(TitleKey(target.target_type));
  if (target.target_type == 2) {
    const std::string number = " " + std::to_string(target.enemy_number) + " ";
    std::string replaced;
    // Each '#' in the text gives way to the number with a space on both sides: with enemy_number
    // 5, a text "Kill #!" becomes "Kill  5 !", with two spaces before the 5. In UTF-8 the byte '#'
    // does not occur inside a longer character, so copying byte by byte keeps the other letters
    // whole.
    for (char c : title) replaced += c == '#' ? number : std::string(1, c);
    title = std::move(replaced);
  }
  Label("TaskTitle", nullptr)->SetText(title);
}

void TasksWndController::ShowTargetName(const DictTypes::Targets& target,
                                        const MetricsTypes::Targets& task) {
  engine::TextGraphic* name = Label("TargetName", nullptr);
  // Text and position are reset first, because several types set no name and a building task moves
  // the label up from 492 to 532.
  name->SetText("");
  Anchor(name->gameObject(), kNameAt);
  switch (target.target_type) {
    case 2: {
      const Utils::JSONList::Int enemies(target.enemy_type);
      // enemy_type holds a list, of which only the first entry is named. An empty list or a first
      // id of zero or less leaves the name blank and avoids a dictionary lookup with no valid id.
      if (enemies.empty() || enemies.front() <= 0) break;
      auto enemy = TaskViews::Dictionary().GetRowData<DictTypes::EnemiesTypes>(enemies.front());
      if (enemy->name_text_id > 0)
        name->SetText(TaskViews::Texts().GetText<L10nTypes::EnemiesTypes>(enemy->name_text_id));
      break;
    }
    case 6:
      // A building task on no building shows only its bar.
      if (target.item_id >= 1) {
        auto building = TaskViews::Dictionary().GetRowData<DictTypes::Buildings>(target.item_id);
        name->SetText(TaskViews::Texts().GetText<L10nTypes::Buildings>(building->name_text_id));
      }
      Anchor(name->gameObject(), kBuildingNameAt);
      break;
    case 31:
    case 32:
    case 33:
    case 34: {
      auto item = TaskViews::Dictionary().GetRowData<DictTypes::Equipment>(target.item_id);
      name->SetText(TaskViews::Texts().GetText<L10nTypes::Equipment>(item->name_text_id));
      break;
    }
    case 41:
      // Progress comes from the task and the goal from the dictionary: 30 earned out of 100 reads
      // "30/100", with the 30 in grey through the rich text tag.
      name->SetText("<color=#CFCFCF>" + std::to_string(task.item_number) + "</color>/" +
                    std::to_string(target.item_number));
      break;
    default:
      break;
  }
}

void TasksWndController::ShowTargetPicture(const DictTypes::Targets& target) {
  TaskViews::Show(GetChild("TargetLayout2"), false);
  engine::GameObject* layout = GetChild("TargetLayout");
  // The old pieces go at once, before any new ones are made in the same layout. TargetLayout2 is
  // only hidden, because its building image belongs to the window and is reused.
  DestroyChildren(world(), layout);
  const int type = target.target_type;
  // The item is looked up only when the lambda is called, so types that have no item never query
  // the equipment table.
  auto itemSprite = [&] {
    auto item = TaskViews::Dictionary().GetRowData<DictTypes::Equipment>(target.item_id);
    return Sprite(SpritesCatalog::Folders::equip + item->pic);
  };
  switch (type) {
    case 1:
    case 11: {
      engine::GameObject* piece = Piece(kTargetItem, layout);
      GetChild<engine::Image>("ItemImage", piece)
          ->SetSprite(Sprite(SpritesCatalog::Folders::loc + target.target_icon));
      Place(layout, {496.0f, 480.0f, 0.0f});
      TaskViews::Show(layout, true);
      break;
    }
    case 2:
    case 12: {
      engine::GameObject* piece = Piece(kTargetChar, layout);
      if (auto sprite = Sprite(SpritesCatalog::Folders::chars + target.target_icon)) {
        engine::GameObject* avatar = GetChild("CharAvatar", piece);
        avatar->GetComponent<engine::Image>()->SetSprite(sprite);
        TaskViews::Show(avatar, true);
      }
      Place(layout, {496.0f, type == 2 ? 410.0f : 460.0f, 0.0f});
      TaskViews::Show(layout, true);
      break;
    }
    case 6:
      // The picture goes to TargetLayout2, while the emptied TargetLayout has nothing left to
      // draw. An item_id below 1 leaves both without a picture.
      if (target.item_id >= 1) {
        auto building = TaskViews::Dictionary().GetRowData<DictTypes::Buildings>(target.item_id);
        if (auto sprite = Sprite(SpritesCatalog::Folders::builds + building->icon))
          GetChild<engine::Image>("TargetBuilding")->SetSprite(sprite);
        TaskViews::Show(GetChild("TargetLayout2"), true);
      }
      break;
    case 31: {
      engine::GameObject* piece = Piece(kTargetItem, layout);
      if (auto sprite = itemSprite())
        GetChild<engine::Image>("ItemImage", piece)->SetSprite(sprite);
      Place(layout, {496.0f, 410.0f, 0.0f});
      TaskViews::Show(layout, true);
      break;
    }
    case 32:
    case 33:
    case 34:
    case 51: {
      // Three pieces read from left to right: the item at x -255, the arrow at 0 and the receiver
      // at 248. The item and receiver are scaled to 0.7 to fit beside each other.
      Place(layout, {496.0f, 330.0f, 0.0f});
      TaskViews::Show(layout, true);
      engine::GameObject* given = Piece(kTargetItem, layout);
      engine::GameObject* image = GetChild("ItemImage", given);
      // Unlike type 31, which keeps the template's picture when the item's sprite does not load,
      // this layout hides the image.
      if (auto sprite = itemSprite())
        image->GetComponent<engine::Image>()->SetSprite(sprite);
      else
        TaskViews::Show(image, false);
      given->transform()->SetLocalScale(kPieceScale);
      Anchor(given, kGivenAt);
      engine::GameObject* arrow = Piece(kUIImage, layout);
      auto* arrowImage = arrow->GetComponent<engine::Image>();
      arrowImage->SetSprite(Sprite("arrow"));
      arrowImage->SetNativeSize();
      arrow->transform()->SetLocalScale(kArrowScale);
      Anchor(arrow, kArrowAt);
      engine::GameObject* receiver = Piece(kTargetChar, layout);
      receiver->transform()->SetLocalScale(kPieceScale);
      Anchor(receiver, kReceiverAt);
      ShowReceiver(receiver, target);
      break;
    }
    case 41:
      Piece(kTargetMoney, layout);
      Place(layout, {496.0f, 400.0f, 0.0f});
      TaskViews::Show(layout, true);
      break;
    case 42: {
      engine::GameObject* piece = Piece(kTargetXp, layout);
      Label("TargetXpValue", piece)->SetText(std::to_string(target.item_number));
      Place(layout, {496.0f, 480.0f, 0.0f});
      TaskViews::Show(layout, true);
      break;
    }
    default:
      TaskViews::Show(layout, false);
      break;
  }
}

void TasksWndController::ShowReceiver(engine::GameObject* piece, const DictTypes::Targets& target) {
  std::string image;
  std::string path;
  // The type decides which table describes the receiver: type 34 reads owner_id as a building,
  // types 32 and 33 read finish_zone as a level zone, and type 51 uses one fixed picture. The same
  // owner_id means a character in PersonTerm, which is used only for types 31, 32 and 33.
  switch (target.target_type) {
    case 51:
      image = "TargetLocationImage";
      path = SpritesCatalog::Folders::loc + "felling";
      break;
    case 34:
      image = "TargetLocationImage";
      path = SpritesCatalog::Folders::loc +
             TaskViews::Dictionary().GetRowData<DictTypes::Buildings>(target.owner_id)->icon;
      break;
    default:
      image = "CharAvatar";
      path = SpritesCatalog::Folders::chars +
             TaskViews::Dictionary().GetRowData<DictTypes::OnLevelZone>(target.finish_zone)->icon;
      break;
  }
  auto sprite = Sprite(path);
  // The image is switched on only once it has its sprite; without one the piece stays as its
  // template made it.
  if (!sprite) return;
  engine::GameObject* shown = GetChild(image, piece);
  shown->GetComponent<engine::Image>()->SetSprite(sprite);
  TaskViews::Show(shown, true);
}

// ---- the terms

engine::GameObject* TasksWndController::Term(engine::GameObject* cell, const char* templatePath) {
  // A cell holds one term at a time, as child 0. The old term is destroyed immediately so that the
  // new one takes its place and is found at index 0 by the next call.
  if (cell->transform()->childCount() > 0)
    world().DestroyImmediate(cell->transform()->GetChild(0)->gameObject());
  return Piece(templatePath, cell);
}

void TasksWndController::LocationTerm(engine::GameObject* cell, const DictTypes::Targets& target) {
  engine::GameObject* term = Term(cell, kLocation);
  Label("LocationName", term)->SetText(TaskViews::Texts().GetText("where"));
  GetChild<engine::Image>("LocationIcon", term)
      ->SetSprite(Sprite(SpritesCatalog::Folders::loc + target.scene_name));
}

void TasksWndController::TimeTerm(engine::GameObject* cell) {
  Label("TimeName", Term(cell, kTime))->SetText(TaskViews::Texts().GetText("time"));
}

void TasksWndController::PersonTerm(engine::GameObject* cell, const DictTypes::Targets& target) {
  engine::GameObject* term = Term(cell, kPerson);
  Label("PersonName", term)->SetText(TaskViews::Texts().GetText("from_whom"));
  // Without an owner the term still shows its title, but no icon. Ids start at 1, so zero or less
  // is never looked up.
  if (target.owner_id <= 0) return;
  auto owner = TaskViews::Dictionary().GetRowData<DictTypes::Characters>(target.owner_id);
  if (auto sprite = Sprite(SpritesCatalog::Folders::chars + owner->pic)) {
    engine::GameObject* icon = GetChild("PersonIcon", term);
    icon->GetComponent<engine::Image>()->SetSprite(sprite);
    TaskViews::Show(icon, true);
  }
}

void TasksWndController::StatusTerm(engine::GameObject* cell, const DictTypes::Targets& target) {
  engine::GameObject* term = Term(cell, kStatus);
  Label("StatusName", term)->SetText(TaskViews::Texts().GetText("relationship"));
  // A relation the data does not know shows no icon.
  const std::string& icon = SpritesCatalog::StatusIcon(target.is_dangerous);
  // An empty name clears the sprite explicitly instead of asking the resources for an empty path.
  if (auto* image = term->GetComponent<engine::Image>())
    image->SetSprite(icon.empty() ? nullptr : Sprite(icon));
}

void TasksWndController::QuantityTerm(engine::GameObject* cell, int value, int most) {
  engine::GameObject* term = Term(cell, kQuantity);
  Label("QuantityName", term)->SetText(TaskViews::Texts().GetText("quantity_shot"));
  Label("QuantityValue", term)->SetText(std::to_string(value));
  Label("QuantityMax", term)->SetText(std::to_string(most));
}

void TasksWndController::ShowTerms(const DictTypes::Targets& target,
                                   const MetricsTypes::Targets& task) {
  engine::GameObject* two = GetChild("TermsLayout_2");
  engine::GameObject* three = GetChild("TermsLayout_3");
  engine::GameObject* bar = GetChild("TermsLayout_Bar");
  // All three layouts are hidden first, so exactly the one chosen below is visible, and none for
  // an unknown type. The cells are children already in the layouts: two needs at least two of them
  // and three at least three, as they are taken by index.
  for (engine::GameObject* layout : {two, three, bar}) TaskViews::Show(layout, false);
  auto cell = [](engine::GameObject* layout, std::size_t i) {
    return layout->transform()->GetChild(i)->gameObject();
  };
  switch (target.target_type) {
    case 1:
    case 11:
    case 41:
    case 42:
      TaskViews::Show(two, true);
      LocationTerm(cell(two, 0), target);
      TimeTerm(cell(two, 1));
      break;
    case 2:
      TaskViews::Show(three, true);
      LocationTerm(cell(three, 0), target);
      // Kills are counted in enemies_total, while the item types below count in item_number. With
      // 3 of 10 enemies shot, the value shows 3 and the maximum 10.
      QuantityTerm(cell(three, 1), task.enemies_total, target.enemy_number);
      TimeTerm(cell(three, 2));
      break;
    case 12:
      TaskViews::Show(three, true);
      LocationTerm(cell(three, 0), target);
      StatusTerm(cell(three, 1), target);
      TimeTerm(cell(three, 2));
      break;
    case 31:
      TaskViews::Show(three, true);
      // The order of cells differs by type: the person comes first here but last for types 32 and
      // 33.
      PersonTerm(cell(three, 0), target);
      LocationTerm(cell(three, 1), target);
      QuantityTerm(cell(three, 2), task.item_number, target.item_number);
      break;
    case 32:
    case 33:
      TaskViews::Show(three, true);
      LocationTerm(cell(three, 0), target);
      QuantityTerm(cell(three, 1), task.item_number, target.item_number);
      PersonTerm(cell(three, 2), target);
      break;
    case 34:
    case 51:
      TaskViews::Show(three, true);
      LocationTerm(cell(three, 0), target);
      QuantityTerm(cell(three, 1), task.item_number, target.item_number);
      TimeTerm(cell(three, 2));
      break;
    case 6:
      TaskViews::Show(bar, true);
      GetChild<BuildingBar>("BuildingBar")->SetValue(task.item_number);
      break;
    default:
      break;
  }
}

// ---- opening and closing

void TasksWndController::Open() {
  auto* background = GetChild<engine::Image>("Background");
  background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  engine::Ref<engine::GameObject> list = GetChild("TasksList");
  engine::Ref<engine::GameObject> details = GetChild("TaskDetails");
  // The resting places are noted before the panels are moved away, since the later move needs them
  // as its goal.
  const engine::Vector3 listAt = list->transform()->localPosition();
  const engine::Vector3 detailsAt = details->transform()->localPosition();
  for (engine::GameObject* panel : {list.get(), details.get()}) {
    panel->GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    engine::Transform* place = panel->transform();
    // The panel drops 100 units along its own vertical axis, hence the rotation: unrotated at y 50
    // it starts from -50.
    place->SetLocalPosition(place->localPosition() -
                            place->localRotation() * engine::Vector3(0.0f, kPanelDrop, 0.0f));
  }
  engine::Ref<engine::GameObject> close = GetChild("ButtonClose");
  TaskViews::Show(close.get(), false);
  engine::Ref<engine::Image> fading(background);
  // The nested delays add up: the background starts to fade in at 0.1 s, the panels fade and rise
  // from 0.2 s, and at 0.3 s the close button appears and eventOpen fires. The panels' move takes
  // 0.2 s, so it ends at about 0.4 s, after eventOpen. The parts are held as Refs and checked when
  // a step runs, as they may be gone by then.
  PerformWithDelay(kStepDelay, [this, fading, list, details, listAt, detailsAt, close] {
    if (fading) StartRoutine(Transition::FadeIn(fading.get(), kBackgroundFade));
    PerformWithDelay(kStepDelay, [this, list, details, listAt, detailsAt, close] {
      for (const auto& [panel, at] : {std::pair{list, listAt}, std::pair{details, detailsAt}}) {
        if (!panel) continue;
        StartRoutine(Transition::FadeIn(panel->GetComponent<engine::CanvasGroup>(), kPanelFade));
        StartRoutine(Transition::MoveLocal(panel->transform(), at, kPanelMove));
      }
      PerformWithDelay(kStepDelay, [this, close] {
        TaskViews::Show(close.get(), true);
        engine::GameObject* self = gameObject();
        eventOpen.ForEach([self](const auto& listener) { listener(self); });
      });
    });
  });
}

void TasksWndController::Close() {
  // A second Close during the fade finds the listener in place and does not add another. It is
  // added before the fade starts, so the completion cannot be missed.
  if (!closeListener_) {
    engine::Ref<TasksWndController> self(this);
    closeListener_ = TransitionEvent([self](const std::string& name, engine::GameObject* obj) {
      if (TasksWndController* window = self.get()) window->OnClose(name, obj);
    });
    Transition::completedEvent().Add(*closeListener_);
  }
  StartRoutine(Transition::FadeOut(GetComponent<engine::CanvasGroup>(), kCloseFade));
}

void TasksWndController::OnClose(const std::string& transitionName, engine::GameObject* obj) {
  // The event reports transitions of other objects too, so both the name and the object must match
  // before the window counts as closed.
  if (transitionName != "FadeOut" || obj != gameObject()) return;
  // The listener is removed before eventClose fires, because a listener of eventClose may destroy
  // the window, as the one from OpenUnder does.
  if (closeListener_) Transition::completedEvent().Remove(*closeListener_);
  closeListener_.reset();
  engine::GameObject* self = gameObject();
  eventClose.ForEach([self](const auto& listener) { listener(self); });
}

TasksWndController* TasksWndController::OpenUnder(engine::World& world,
                                                  engine::GameObject* parent) {
  // Gives null when the template cannot be made or carries no controller; in the second case the
  // object already made is destroyed, so nothing is left under the parent.
  engine::GameObject* made = world.resources().Instantiate(kTemplatePath, parent);
  auto* window = made ? made->GetComponent<TasksWndController>() : nullptr;
  if (!window) {
    if (made) world.Destroy(made);
    return nullptr;
  }
  // Both listeners keep a reference to the world, which must therefore outlive the window. They
  // are added before Open, so the opening is logged as well.
  window->eventOpen.Add([&world](engine::GameObject*) { world.log().Info("WINDOW OPENED"); });
  window->eventClose.Add([&world](engine::GameObject* wnd) {
    world.log().Info("WINDOW CLOSED");
    world.Destroy(wnd);
  });
  window->Open();
  return window;
}
