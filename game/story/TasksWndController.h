#pragma once

// TasksWndController: the tasks window, made from "TasksWindow/TasksWindow"
// for each opening. It lists every open task of the player, main tasks first
// (in table order), then a divider and the additional ones, and shows the
// details of the selected task: a title, what is wanted, a picture of it and
// its terms (where, when, from whom, how many).
//
// The opener creates the window, adds its listeners to eventOpen and
// eventClose and calls Open() at once, so the opening transition starts
// before the window's start, where the list is built (once: the window never
// refreshes while it is open). Close() fades the window out; at the end of
// its own fade the window raises eventClose, whose listener destroys it.
//
// The window only reads the stores. A task or a definition that names a row
// missing from its table makes the store throw, which ends the building of
// the list or the details there.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/MegaBehavior.h"
#include "game/core/SpritesCatalog.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/ui/TransitionEvent.h"

namespace engine {
class Sprite;
class TextGraphic;
}  // namespace engine

class TasksWndController : public MegaBehavior {
 public:
  static constexpr const char* kTemplatePath = "TasksWindow/TasksWindow";

  // Told with the window's object.
  using WindowEvent = engine::Signal<engine::GameObject*>;

  // One row of the list.
  struct Row {
    int index = 0;
    engine::Ref<engine::GameObject> task;
    std::shared_ptr<DictTypes::Targets> targetData;
    std::shared_ptr<MetricsTypes::Targets> taskData;
  };

  // The texts of the rows: main and additional tasks, and the tapped row.
  struct RowTextColors {
    static const engine::Color& DefMain();
    static const engine::Color& DefAdd();
    static const engine::Color& Selected();
  };

  WindowEvent eventOpen;
  WindowEvent eventClose;
  std::vector<Row> tasksRows;
  std::array<std::string, 3> statusIcons = SpritesCatalog::statusIcons;
  // The row selected at start; no row object until the list is built.
  Row curRow;

  TasksWndController();

  // Builds the list and selects the first main row (else the first
  // additional row of is_main 0).
  void Start() override;
  void OnDestroy() override;

  // The opening transition: the background, then both panels, then the
  // close button and eventOpen, 0.1 s apart.
  void Open();
  // Fades the window out; eventClose follows at the end of its own fade.
  void Close();

  // Opens a window from the template under `parent` as its openers do:
  // "WINDOW OPENED" logged once it is open, "WINDOW CLOSED" logged and the
  // window destroyed once it has closed. nullptr, with nothing left behind,
  // when the template is missing or makes no window.
  static TasksWndController* OpenUnder(engine::World& world, engine::GameObject* parent);

  // The details of a task, as a tap on its row shows them.
  void UpdateTaskDetailesView(const DictTypes::Targets& targetData,
                              const MetricsTypes::Targets& taskData);

  // The title key of a target type.
  static std::string TitleKey(int targetType);

 private:
  void CreateTasksList();
  void AddTaskRowTapListener(const Row& row);
  void OnTaskRowTap(const Row& row);
  void OnClose(const std::string& transitionName, engine::GameObject* obj);

  void ShowTitle(const DictTypes::Targets& target);
  void ShowTargetName(const DictTypes::Targets& target, const MetricsTypes::Targets& task);
  void ShowTargetPicture(const DictTypes::Targets& target);
  void ShowTerms(const DictTypes::Targets& target, const MetricsTypes::Targets& task);
  // A term made from its template in the cell, whose first child goes first.
  engine::GameObject* Term(engine::GameObject* cell, const char* templatePath);
  void LocationTerm(engine::GameObject* cell, const DictTypes::Targets& target);
  void TimeTerm(engine::GameObject* cell);
  void PersonTerm(engine::GameObject* cell, const DictTypes::Targets& target);
  void StatusTerm(engine::GameObject* cell, const DictTypes::Targets& target);
  void QuantityTerm(engine::GameObject* cell, int value, int most);
  // The receiver of a delivery: a character, a building or the felling place.
  void ShowReceiver(engine::GameObject* piece, const DictTypes::Targets& target);

  engine::GameObject* Piece(const char* templatePath, engine::GameObject* parent);
  engine::TextGraphic* Label(const std::string& name, engine::GameObject* under);
  std::shared_ptr<engine::Sprite> Sprite(const std::string& path);

  std::optional<TransitionEvent> closeListener_;
};
