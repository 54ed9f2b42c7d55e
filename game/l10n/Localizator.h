#pragma once

// Puts the Generic text of `genericTextID` into this object's rich-text label
// at start.

#include <optional>
#include <string>

#include "game/core/MegaObject.h"

class Localizator : public MegaObject {
 public:
  std::optional<std::string> genericTextID;

  void Start() override;
};
