#pragma once

// CharTasksPanel: what the inventory window knows of the characters' tasks
// panel it makes from its template for one character. The panel itself
// (CharsTaskController) lives in the story module, above the inventory; the
// window tells it the character before the panel starts.

#include <string>

class CharTasksPanel {
 public:
  virtual ~CharTasksPanel() = default;
  // The character whose tasks the panel shows ("" for none).
  virtual void SelectTarget(std::string charName) = 0;
};
