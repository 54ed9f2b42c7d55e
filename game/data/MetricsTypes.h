#pragma once

// Rows of the player metrics database: the player's progress. Each class is
// one table of the same name, created and migrated by the metrics store; its
// columns are the fields in the order below, after the `id` every row has.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/sql/RecordField.h"
#include "game/data/DataType.h"

namespace MetricsTypes {

// An item the player owns: one row per stack or per worn piece.
class Inventory : public DataType {
 public:
  std::int32_t item_id = 0;
  std::string count;
  std::int32_t placement = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Inventory::id},
                           engine::RecordField{"item_id", &Inventory::item_id},
                           engine::RecordField{"count", &Inventory::count},
                           engine::RecordField{"placement", &Inventory::placement});
  }
};

// Kept for old files; no game code reads or writes it.
class Equipment : public DataType {
 public:
  std::int32_t place = 0;
  std::int32_t number = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Equipment::id},
                           engine::RecordField{"place", &Equipment::place},
                           engine::RecordField{"number", &Equipment::number});
  }
};

// Research progress of one item.
class EquipmentUnlock : public DataType {
 public:
  std::int32_t item_id = 0;
  std::int32_t param1_level = 0;
  std::int32_t param2_level = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &EquipmentUnlock::id},
                           engine::RecordField{"item_id", &EquipmentUnlock::item_id},
                           engine::RecordField{"param1_level", &EquipmentUnlock::param1_level},
                           engine::RecordField{"param2_level", &EquipmentUnlock::param2_level});
  }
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

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Targets::id},
                           engine::RecordField{"target_dict_id", &Targets::target_dict_id},
                           engine::RecordField{"completed", &Targets::completed},
                           engine::RecordField{"enemies_id", &Targets::enemies_id},
                           engine::RecordField{"enemies_number", &Targets::enemies_number},
                           engine::RecordField{"enemies_total", &Targets::enemies_total},
                           engine::RecordField{"item_id", &Targets::item_id},
                           engine::RecordField{"item_number", &Targets::item_number},
                           engine::RecordField{"sender", &Targets::sender},
                           engine::RecordField{"got_prize", &Targets::got_prize});
  }
};

// State of a base building; the id is the dictionary building id.
class Buildings : public DataType {
 public:
  std::int32_t is_built = 0;
  std::int32_t is_production_unlocked = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Buildings::id},
        engine::RecordField{"is_built", &Buildings::is_built},
        engine::RecordField{"is_production_unlocked", &Buildings::is_production_unlocked});
  }
};

// One unit ordered in a building.
class Production : public DataType {
 public:
  std::int32_t recipe_id = 0;
  std::int32_t item_id = 0;
  std::int32_t building_id = 0;
  std::int64_t date_start = 0;
  std::int64_t date_end = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Production::id},
                           engine::RecordField{"recipe_id", &Production::recipe_id},
                           engine::RecordField{"item_id", &Production::item_id},
                           engine::RecordField{"building_id", &Production::building_id},
                           engine::RecordField{"date_start", &Production::date_start},
                           engine::RecordField{"date_end", &Production::date_end});
  }
};

// How often a story popup was shown.
class Popups : public DataType {
 public:
  std::int32_t popup_dict_id = 0;
  std::int32_t count = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Popups::id},
                           engine::RecordField{"popup_dict_id", &Popups::popup_dict_id},
                           engine::RecordField{"count", &Popups::count});
  }
};

// An issued daily reward; the id is the dictionary reward id.
class DailyRewards : public DataType {
 public:
  std::int64_t date = 0;
  std::int32_t number = 0;
  std::int32_t status = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &DailyRewards::id},
                           engine::RecordField{"date", &DailyRewards::date},
                           engine::RecordField{"number", &DailyRewards::number},
                           engine::RecordField{"status", &DailyRewards::status});
  }
};

// A reloading chest; the id is the chest id set in the scene.
class ChestsOpenTime : public DataType {
 public:
  std::int32_t open_time = 0;
  std::int32_t item_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &ChestsOpenTime::id},
                           engine::RecordField{"open_time", &ChestsOpenTime::open_time},
                           engine::RecordField{"item_id", &ChestsOpenTime::item_id});
  }
};

// A reloading resource point or repairable bridge, keyed by a text id.
class GenericChestsOpenTime : public DataType {
 public:
  std::int32_t open_time = 0;
  std::int32_t item_id = 0;
  std::string chest_id;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &GenericChestsOpenTime::id},
                           engine::RecordField{"open_time", &GenericChestsOpenTime::open_time},
                           engine::RecordField{"item_id", &GenericChestsOpenTime::item_id},
                           engine::RecordField{"chest_id", &GenericChestsOpenTime::chest_id});
  }
};

// Hit points a character keeps between visits; the id is its kind.
class CharactersPermanentHP : public DataType {
 public:
  std::int32_t hp = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &CharactersPermanentHP::id},
                           engine::RecordField{"hp", &CharactersPermanentHP::hp});
  }
};

// A scene visit counter.
class SceneOpeningNumber : public DataType {
 public:
  std::string scene_name;
  std::int32_t openings = 0;
  std::int64_t date = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &SceneOpeningNumber::id},
                           engine::RecordField{"scene_name", &SceneOpeningNumber::scene_name},
                           engine::RecordField{"openings", &SceneOpeningNumber::openings},
                           engine::RecordField{"date", &SceneOpeningNumber::date});
  }
};

// A special offer shown.
class SpecialOfferLog : public DataType {
 public:
  std::int32_t window_id = 0;
  std::int32_t date = 0;
  std::int32_t is_finished = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &SpecialOfferLog::id},
                           engine::RecordField{"window_id", &SpecialOfferLog::window_id},
                           engine::RecordField{"date", &SpecialOfferLog::date},
                           engine::RecordField{"is_finished", &SpecialOfferLog::is_finished});
  }
};

// Registers the types above, in this order, under "MetricsTypes".
void RegisterTypes();

}  // namespace MetricsTypes
