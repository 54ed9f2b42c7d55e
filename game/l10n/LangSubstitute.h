#pragma once

#include <string>

#include "engine/core/Device.h"

// One substitution rule: a device language the tables do not hold is shown in
// another one (Ukrainian -> Russian, say). `name` labels the rule in the scene.
struct LangSubstitute {
  std::string name;
  engine::SystemLanguage invalidLanguage = engine::SystemLanguage::Unknown;
  engine::SystemLanguage validLanguage = engine::SystemLanguage::English;
};
