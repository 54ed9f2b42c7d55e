#pragma once

// Puts prefix + the Generic text of `GenericKey` + postfix into the rich-text
// label on this object at start, in capitals when `doCaps` is set.

#include <string>

#include "game/core/MegaBehavior.h"

class SimpleLocalization : public MegaBehavior {
 public:
  std::string GenericKey;
  std::string prefix;
  std::string postfix;
  bool doCaps = false;

  void Start() override;
};
