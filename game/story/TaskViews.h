#pragma once

// What the task windows (the tasks window, the characters' tasks panel)
// share to fill their parts: the texts, the dictionary, and switching a
// part on or off when it is there.

namespace engine {
class GameObject;
}

class DataManager;
class LocalizationManager;

class TaskViews {
 public:
  static LocalizationManager& Texts();
  static DataManager& Dictionary();
  // Shows or hides the object; nothing for none.
  static void Show(engine::GameObject* go, bool shown);
};
