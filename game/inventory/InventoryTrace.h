#pragma once

// InventoryTrace: what the player owns, followed from outside the game (the
// headless runner): each call of Changes() compares the metrics Inventory
// table and the two currencies with the last call and tells each difference
// as a line, and Summary() tells the whole of it in one line. Read at the end
// of every frame, the lines show every purchase, sale, meal and change of
// place as it happens, whoever made it.
//
//   "inventory row 5: item 11, count 1, placement 2"     (new or changed)
//   "inventory row 5: gone (item 11)"
//   "money: 100 -> 91", "gold: 0 -> 5"
//   "inventory: items 4=2 11=1; rows by placement 0=6 2=1; money 91; gold 5"
//
// Item values add up the count texts of the item's rows (the durability
// fraction included, as the player's own item totals do) and are written in
// their shortest decimal form.

#include <map>
#include <string>
#include <vector>

class DataManager;

class InventoryTrace {
 public:
  // The lines of what changed since the last call; the first call tells
  // every row and both balances. Without a metrics store: none.
  std::vector<std::string> Changes(DataManager* metrics);

  // The whole of it now: value per item, rows per placement, money, gold.
  static std::string Summary(DataManager& metrics);

 private:
  struct Row {
    int item = 0;
    std::string count;
    int placement = 0;
    bool operator==(const Row&) const = default;
  };
  std::map<int, Row> rows_;
  double money_ = 0;
  double gold_ = 0;
  bool started_ = false;
};
