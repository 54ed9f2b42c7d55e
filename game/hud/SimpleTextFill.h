#pragma once

// SimpleTextFill: a label filled from one metrics variable, each time it is
// enabled or asked (forceUpdate): `prefix`, the variable's text, `postfix`;
// its number in place of the text when the text is empty or the type is
// Number. An empty key fills nothing; a variable the store lacks is logged
// and the label keeps its text.

#include <string>

#include "game/core/MegaBehavior.h"

class SimpleTextFill : public MegaBehavior {
 public:
  enum class varType : int { Auto = 0, Number = 1, String = 2 };

  std::string VariablesKey;
  std::string prefix;
  std::string postfix;
  varType VariableType = varType::Auto;

  void forceUpdate();

 protected:
  void OnEnable() override;
};
