#pragma once

// One named value of the metrics store's Variables table. Every variable has a
// number and a text; which half a variable uses is up to the code that uses it.

#include <optional>
#include <string>

#include "game/data/DataNode.h"
#include "game/data/DataType.h"

class DataVariable : public DataType {
 public:
  std::string name;
  // Kept as a double so Unix times and large balances survive exactly.
  double number = 0.0;
  // No text is different from an empty text.
  std::optional<std::string> text;
  // `text` parsed as JSON when the variable was read; none when there is no
  // text or it is not JSON.
  DataNode node;
};

// One declared variable of a store: its name and the value a new game gets.
struct DataVariableInitializer {
  std::string name;
  double number = 0.0;
  std::optional<std::string> text;
};
