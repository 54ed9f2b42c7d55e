#pragma once

// CharsTaskController: the characters' tasks panel inside the inventory
// window. A menu of the characters who hand out tasks with prizes (row 0 of
// its table is a spacer, so character k stands in row k), the selected
// character's current task (its message, what is wanted, the terms), the
// task's prize tiles, and a drop place onto which the player drags items from
// the backpack to deliver them. Delivering the last piece unlocks the
// prizes; taking them raises PrizeEvent Received (the HUD grants them, the
// story hands out the character's next task) and rebuilds the panel.
//
// The host window makes a fresh panel for each opening and sets
// selectedChar (SelectTarget) before the panel starts. The panel counts its
// openings in "chars_tasks_wnd_counter" and asks the tutorial for its lesson
// 0.1 s after its start.
//
// What the panel mends: prizes are taken once (a second tap, or one after
// the prize was received, does nothing: the sensor hides as soon as the
// prizes go); a delivery moves whole pieces only, leaving a fractional rest
// in its row, and the cell stops being draggable once no whole piece is
// left; a prize text of "0", "[]" or unreadable is an empty list (only a
// task without one is left out). A task, zone, item, building or character
// id the data lacks makes the store throw; nothing is caught.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/CharTasksPanel.h"

namespace engine {
class PointerEventData;
}

class MegaObject;

class CharsTaskController : public MegaBehavior, public CharTasksPanel {
 public:
  static constexpr const char* kTemplatePath = "CharactersTasks/CharsTaskPanel";
  static constexpr const char* kCounter = "chars_tasks_wnd_counter";
  // The object that holds the panel, hidden when no character has a task.
  static constexpr const char* kWindowObject = "TaskCharWin";

  // One prize of a task: [value, type].
  using PrizePair = std::pair<int, int>;

  // Set by the template.
  engine::Ref<::MegaObject> menu;
  engine::Ref<engine::GameObject> rewardSection;
  engine::Ref<engine::GameObject> rewardSensor;

  // The open tasks with prizes of each character, in table order.
  std::map<std::string, std::vector<std::shared_ptr<MetricsTypes::Targets>>> tasks;
  // The characters in menu order.
  std::vector<std::string> characters;
  // The current task's prizes; none when its definition has no prize text.
  std::optional<std::vector<PrizePair>> prizes;
  std::vector<engine::Ref<engine::GameObject>> activePrizes;
  // Menu row of the selected character, counting from 1.
  int selectedCharIndex = 1;
  // The character the host window asked for ("" for none).
  std::string selectedChar;

  CharsTaskController();

  void Start() override;

  // The menu's row tap: selects another character.
  void OnItemMenuTap(int itemIndex);
  // The drop place's drop: delivers the dragged items to the task.
  void OnDropEquipment(engine::PointerEventData& eventData);
  // The sensor's tap: takes the prizes when the backpack has room.
  void OnGetPrizes();
  void SelectTarget(std::string charName) override;
  void TestMethod(engine::PointerEventData& eventData);

  // The parsed prize text: "" gives none; "0", "[]" or unreadable text an empty list.
  static std::optional<std::vector<PrizePair>> ParsePrizes(const std::string& prizeText);

 private:
  void CollectCharactersTasks();
  void UpdateCharactersMenu();
  void UpdateTaskSection();
  void UpdateRewardsSection();
  void UpdateTargetItemProgressView(float progress);
  void ActivatePrizes(bool activate);
  void Refresh();
  void HideWindow();

  // The selected character's first task and its definition.
  std::shared_ptr<MetricsTypes::Targets> Task();
  std::shared_ptr<DictTypes::Targets> Target();
  void ShowTargetLayout(const DictTypes::Targets& target, const MetricsTypes::Targets& task);
  void ShowTermsLayout(const DictTypes::Targets& target, const MetricsTypes::Targets& task);
  void ShowDropValue(const DictTypes::Targets& target, const MetricsTypes::Targets& task);
  void Location(engine::GameObject* layout, const DictTypes::Targets& target);
  engine::GameObject* Part(const std::string& name, engine::GameObject* under = nullptr);
  void SetText(const std::string& name, engine::GameObject* under, const std::string& text);
  // Shows the sprite on the image `name`; false (the image left) when there is none.
  bool ShowSprite(const std::string& name, engine::GameObject* under, const std::string& path);
  bool FirstTaskDone(const std::string& charName);
  engine::GameObject* MenuItem(int row);
};
