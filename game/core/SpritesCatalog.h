#pragma once

// The resource folders the story and task views load sprites from (a sprite's
// path is the folder + the row's picture name), and the relation icons.

#include <array>
#include <cstddef>
#include <string>

class SpritesCatalog {
 public:
  // Relation icons by a target's `is_dangerous` value: neutral, friendship, enmity.
  static inline const std::array<std::string, 3> statusIcons = {
      "other/status-neutral", "other/status-friendship", "other/status-enmity"};

  // The relation icon of an `is_dangerous` value; "" for a value out of range,
  // which stored data may hold.
  static const std::string& StatusIcon(int isDangerous) {
    static const std::string none;
    if (isDangerous < 0 || static_cast<std::size_t>(isDangerous) >= statusIcons.size()) return none;
    return statusIcons[static_cast<std::size_t>(isDangerous)];
  }

  struct Folders {
    static inline const std::string chars = "characters/";
    static inline const std::string loc = "location/";
    static inline const std::string equip = "Equipment/";
    static inline const std::string builds = "buildings/";
    static inline const std::string targets = "targets/";
  };
};
