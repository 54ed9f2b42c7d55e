#pragma once

// CharsTaskController: the characters' tasks panel, which the window
// "TaskCharWin" makes from its template for one character (ShowInventory's
// showCharTask) and which shows that character's tasks.
//
// For now the panel shows nothing: it keeps the character it was made for and
// notes it when it starts, which is what the tasks issue builds on.

#include <string>

#include "game/core/MegaBehavior.h"

class CharsTaskController : public MegaBehavior {
 public:
  // The character whose tasks the panel shows; set by the window right after
  // the panel is made, before it starts.
  std::string selectedChar;

  // Logs the character the panel would show.
  void Start() override;
};
