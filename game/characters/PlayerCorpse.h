#pragma once

// PlayerCorpse: the record of the player's dead body, kept as JSON text in
// the metrics variable "player_corpse_position" (the scene holding the body
// is in "player_corpse_scene"). The text is one object whose keys are the
// fields in their order:
//   {"pos":[12.5,0,-3.25],"lootDropItems":[1,3],"lootDropItemsCount":["231","567"]}
// Whole positions are written without a fraction; any number form is read
// back ("1.0", 1e0, and numbers written as strings).
//
// The stored text is outside input: a record that cannot be read gives no
// record and says why. The two loot lists belong together pairwise; lists of
// unequal length are kept as read, and whoever uses them reads the pairs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerCorpse {
 public:
  // The body's world position x, y, z; always written with three entries.
  std::vector<float> pos{0.0f, 0.0f, 0.0f};
  // The item_id of each item the body carries.
  std::vector<int> lootDropItems;
  // The inventory count text of each item, in the same order.
  std::vector<std::string> lootDropItemsCount;

  std::string ToJson() const;

  // The record of the stored text; none, with `error` told why, when the
  // text is not a JSON object or `pos` holds fewer than three numbers or one
  // beyond the range of a float.
  static std::optional<PlayerCorpse> FromJson(std::string_view text, std::string* error = nullptr);
};
