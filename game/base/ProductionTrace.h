#pragma once

// ProductionTrace: the production orders followed from outside the game (the
// headless runner): each call of Changes() compares the metrics Production
// table with the last call and tells each difference as a line. Read at the
// end of every frame, the lines show every order queued, sped up and taken.
//
//   "production row 3: building 7, recipe 2, start 1700000012, end 1700000042"
//   "production row 3: gone (recipe 2)"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DataManager;

class ProductionTrace {
 public:
  // The lines of what changed since the last call; the first call tells
  // every row. Without a metrics store: none.
  std::vector<std::string> Changes(DataManager* metrics);

 private:
  struct Row {
    int building = 0;
    int recipe = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool operator==(const Row&) const = default;
  };
  std::map<int, Row> rows_;
};
