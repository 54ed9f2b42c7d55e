#pragma once

// Rows of the player metrics database: the player's progress. Each class is
// one table of the same name, created and migrated by the metrics store; its
// columns are the fields in the order below, after the `id` every row has.

#include <cstdint>
#include <string>

#include "game/data/DataType.h"

namespace MetricsTypes {

// An item the player owns: one row per stack or per worn piece.
class Inventory : public DataType {
 public:
  std::int32_t item_id = 0;
  std::string count;
  std::int32_t placement = 0;
};

// Kept for old files; no game code reads or writes it.
class Equipment : public DataType {
 public:
  std::int32_t place = 0;
  std::int32_t number = 0;
};

// Research progress of one item.
class EquipmentUnlock : public DataType {
 public:
  std::int32_t item_id = 0;
  std::int32_t param1_level = 0;
  std::int32_t param2_level = 0;
};

// A task the player has received.
class Targets : public DataType {
 public:
  std::int32_t target_dict_id = 0;
  std::int32_t completed = 0;
  std::string enemies_id;
  std::string enemies_number;
  std::int32_t enemies_total = 0;
  std::int32_t item_id = 0;
  std::int32_t item_number = 0;
  std::string sender;
  std::int32_t got_prize = 0;
};

// State of a base building; the id is the dictionary building id.
class Buildings : public DataType {
 public:
  std::int32_t is_built = 0;
  std::int32_t is_production_unlocked = 0;
};

// One unit ordered in a building.
class Production : public DataType {
 public:
  std::int32_t recipe_id = 0;
  std::int32_t item_id = 0;
  std::int32_t building_id = 0;
  std::int64_t date_start = 0;
  std::int64_t date_end = 0;
};

// How often a story popup was shown.
class Popups : public DataType {
 public:
  std::int32_t popup_dict_id = 0;
  std::int32_t count = 0;
};

// An issued daily reward; the id is the dictionary reward id.
class DailyRewards : public DataType {
 public:
  std::int64_t date = 0;
  std::int32_t number = 0;
  std::int32_t status = 0;
};

// A reloading chest; the id is the chest id set in the scene.
class ChestsOpenTime : public DataType {
 public:
  std::int32_t open_time = 0;
  std::int32_t item_id = 0;
};

// A reloading resource point or repairable bridge, keyed by a text id.
class GenericChestsOpenTime : public DataType {
 public:
  std::int32_t open_time = 0;
  std::int32_t item_id = 0;
  std::string chest_id;
};

// Hit points a character keeps between visits; the id is its kind.
class CharactersPermanentHP : public DataType {
 public:
  std::int32_t hp = 0;
};

// A scene visit counter.
class SceneOpeningNumber : public DataType {
 public:
  std::string scene_name;
  std::int32_t openings = 0;
  std::int64_t date = 0;
};

// A special offer shown.
class SpecialOfferLog : public DataType {
 public:
  std::int32_t window_id = 0;
  std::int32_t date = 0;
  std::int32_t is_finished = 0;
};

// Registers the types above, in this order, under "MetricsTypes".
void RegisterTypes();

}  // namespace MetricsTypes
