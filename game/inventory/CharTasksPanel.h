#pragma once

// What the item windows tell the characters' tasks panel they make from
// their template (ShowInventory::showCharTask): the character whose tasks it
// shows, before the panel starts. The panel itself (CharsTaskController, of
// the story) stands above the inventory, so the windows reach it through
// this seam.

#include <string>

class CharTasksPanel {
 public:
  virtual ~CharTasksPanel() = default;

  // The character (a character key) whose tasks the panel shows.
  virtual void SelectTarget(std::string charName) = 0;
};
