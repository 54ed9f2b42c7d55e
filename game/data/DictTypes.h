/*
 * Models the dictionary tables as plain value classes, each paired with a compile-time list that
 * ties column names to members. A row starts with zero numbers and empty strings and owns its
 * text, so a copy stands alone. Through the static RecordFields() of a class, generic record code
 * can walk the columns without knowing the class, and RegisterTypes() hands the classes to the
 * global registry. Rows refer to one another only by numbers or text in ordinary members, so
 * following a reference is up to the code that uses the row.
 */
#pragma once

// Rows of the dictionary database: the game's fixed data, read only. Each class
// is one table of the same name; its columns are the fields in the order below,
// after the `id` every row has. Column names are kept exactly as the data files
// spell them.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/sql/RecordField.h"
#include "game/data/DataType.h"

namespace DictTypes {

// Every item: weapons, outfit, food, medicine, resources, goods.
class Equipment : public DataType {
 public:
  std::string name;
  std::string pic;
  std::int32_t strength_type = 0;
  std::int32_t game_level = 0;
  // The influences are fractional while the type, level and price columns are whole numbers.
  // Changing a member between the two needs no edit in RecordFields(), because each entry takes
  // its type from the member.
  float influence_attack = 0.0f;
  float influence_speed = 0.0f;
  float influence_shoot = 0.0f;
  float influence_health = 0.0f;
  std::int32_t place_type = 0;
  std::int32_t colore_type = 0;
  float influence_common = 0.0f;
  std::int32_t gun_type = 0;
  // The item carries both a literal name and a text number. The same pairing recurs in other rows,
  // such as main_text and main_text_id in Popups or text and text_id in Locations.
  std::int32_t name_text_id = 0;
  std::int32_t price = 0;
  // Held as a 32-bit number, not a bool, like the other columns below whose names start with is_.
  // The type itself therefore does not limit the value to 0 and 1.
  std::int32_t is_premium = 0;
  std::int32_t in_game = 0;
  std::int32_t description_text_id = 0;
  float rate_of_fire = 0.0f;

  // Returns a tuple with one entry per column, each pairing the column's name with a pointer to
  // the member that holds it. It is static and needs no row, so the layout is known before any row
  // exists. A new column takes two edits, the member and its entry here: a member without an entry
  // still compiles, but code that walks this list never sees it, and it keeps its default.
  static constexpr auto RecordFields() {
    // `id` is declared in DataType, so &Equipment::id is a pointer to a member of DataType, not of
    // Equipment. It still applies to an Equipment object, but code that deduces the row class from
    // an entry gets DataType for this one and Equipment for the rest.
    return std::make_tuple(
        engine::RecordField{"id", &Equipment::id}, engine::RecordField{"name", &Equipment::name},
        engine::RecordField{"pic", &Equipment::pic},
        engine::RecordField{"strength_type", &Equipment::strength_type},
        engine::RecordField{"game_level", &Equipment::game_level},
        engine::RecordField{"influence_attack", &Equipment::influence_attack},
        engine::RecordField{"influence_speed", &Equipment::influence_speed},
        engine::RecordField{"influence_shoot", &Equipment::influence_shoot},
        engine::RecordField{"influence_health", &Equipment::influence_health},
        engine::RecordField{"place_type", &Equipment::place_type},
        engine::RecordField{"colore_type", &Equipment::colore_type},
        engine::RecordField{"influence_common", &Equipment::influence_common},
        engine::RecordField{"gun_type", &Equipment::gun_type},
        engine::RecordField{"name_text_id", &Equipment::name_text_id},
        engine::RecordField{"price", &Equipment::price},
        engine::RecordField{"is_premium", &Equipment::is_premium},
        engine::RecordField{"in_game", &Equipment::in_game},
        engine::RecordField{"description_text_id", &Equipment::description_text_id},
        engine::RecordField{"rate_of_fire", &Equipment::rate_of_fire});
  }
};

// Kinds of characters: enemies, animals, friendly characters.
class EnemiesTypes : public DataType {
 public:
  std::string name;
  std::int32_t hp = 0;
  // A whole number here, while speed in EnemiesRoutes, FriendlyRoutes and Levels is a float.
  // Assigning a route's 1.5 to this member would leave 1.
  std::int32_t speed = 0;
  std::int32_t attack = 0;
  std::string animation_type;
  // This and the five columns after it are text although their names end in _id, unlike item_id in
  // Targets, which is a number. They need converting before they can be compared with a row's
  // `id`.
  std::string hat_id;
  std::string body_armor_id;
  std::string mask_id;
  std::string weapons_id;
  std::string pack_id;
  std::string character_id;
  std::string loot_drop;
  std::int32_t max_money = 0;
  std::string icon;
  std::int32_t add_xp = 0;
  std::int32_t name_text_id = 0;
  // Stands last, away from loot_drop, because members and entries keep the table's column order
  // and are not grouped by meaning.
  std::int32_t loot_drop_count = 0;

  // The compiler checks that each member exists, not that it matches the name beside it. hp, speed
  // and attack share one type, so if the pointers of "hp" and "speed" were exchanged, the code
  // would still build, and a row with hp 100 and speed 3 would come out with hp 3 and speed 100.
  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &EnemiesTypes::id},
                           engine::RecordField{"name", &EnemiesTypes::name},
                           engine::RecordField{"hp", &EnemiesTypes::hp},
                           engine::RecordField{"speed", &EnemiesTypes::speed},
                           engine::RecordField{"attack", &EnemiesTypes::attack},
                           engine::RecordField{"animation_type", &EnemiesTypes::animation_type},
                           engine::RecordField{"hat_id", &EnemiesTypes::hat_id},
                           engine::RecordField{"body_armor_id", &EnemiesTypes::body_armor_id},
                           engine::RecordField{"mask_id", &EnemiesTypes::mask_id},
                           engine::RecordField{"weapons_id", &EnemiesTypes::weapons_id},
                           engine::RecordField{"pack_id", &EnemiesTypes::pack_id},
                           engine::RecordField{"character_id", &EnemiesTypes::character_id},
                           engine::RecordField{"loot_drop", &EnemiesTypes::loot_drop},
                           engine::RecordField{"max_money", &EnemiesTypes::max_money},
                           engine::RecordField{"icon", &EnemiesTypes::icon},
                           engine::RecordField{"add_xp", &EnemiesTypes::add_xp},
                           engine::RecordField{"name_text_id", &EnemiesTypes::name_text_id},
                           engine::RecordField{"loot_drop_count", &EnemiesTypes::loot_drop_count});
  }
};

// A group of enemies sent along a route.
class EnemiesRoutes : public DataType {
 public:
  // Text, so a route names its kind of enemy by a string and not by a numeric key.
  // Targets::enemy_type is text as well.
  std::string enemy_type;
  std::int32_t start_zone = 0;
  std::int32_t finish_zone = 0;
  // finish_zone and finish_zone_type stand together here, in FriendlyRoutes and in Targets. A
  // change to how the pair is read concerns all three tables.
  std::int32_t finish_zone_type = 0;
  std::int32_t delay = 0;
  std::int32_t generation_type = 0;
  float speed = 0.0f;
  std::int32_t attack_type = 0;
  std::string patrol_circle;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &EnemiesRoutes::id},
        engine::RecordField{"enemy_type", &EnemiesRoutes::enemy_type},
        engine::RecordField{"start_zone", &EnemiesRoutes::start_zone},
        engine::RecordField{"finish_zone", &EnemiesRoutes::finish_zone},
        engine::RecordField{"finish_zone_type", &EnemiesRoutes::finish_zone_type},
        engine::RecordField{"delay", &EnemiesRoutes::delay},
        engine::RecordField{"generation_type", &EnemiesRoutes::generation_type},
        engine::RecordField{"speed", &EnemiesRoutes::speed},
        engine::RecordField{"attack_type", &EnemiesRoutes::attack_type},
        engine::RecordField{"patrol_circle", &EnemiesRoutes::patrol_circle});
  }
};

// A group of friendly characters sent along a route.
class FriendlyRoutes : public DataType {
 public:
  // The first eight columns after `id` match those of EnemiesRoutes in order and type; only this
  // one has another name. The classes share no base that holds them, so a change to the common
  // part has to be made in both. They part at tuple index 9, which is is_waiting, a number, here
  // and patrol_circle, a text, there.
  std::string friendly_type;
  std::int32_t start_zone = 0;
  std::int32_t finish_zone = 0;
  std::int32_t finish_zone_type = 0;
  std::int32_t delay = 0;
  std::int32_t generation_type = 0;
  float speed = 0.0f;
  std::int32_t attack_type = 0;
  std::int32_t is_waiting = 0;
  // The main and the side story have a column each, here as in Targets and Popups, so one row can
  // carry a value for either story or for both.
  std::int32_t next_main_scenario = 0;
  std::int32_t next_extra_scenario = 0;
  std::string animation;
  std::int32_t is_center = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &FriendlyRoutes::id},
        engine::RecordField{"friendly_type", &FriendlyRoutes::friendly_type},
        engine::RecordField{"start_zone", &FriendlyRoutes::start_zone},
        engine::RecordField{"finish_zone", &FriendlyRoutes::finish_zone},
        engine::RecordField{"finish_zone_type", &FriendlyRoutes::finish_zone_type},
        engine::RecordField{"delay", &FriendlyRoutes::delay},
        engine::RecordField{"generation_type", &FriendlyRoutes::generation_type},
        engine::RecordField{"speed", &FriendlyRoutes::speed},
        engine::RecordField{"attack_type", &FriendlyRoutes::attack_type},
        engine::RecordField{"is_waiting", &FriendlyRoutes::is_waiting},
        engine::RecordField{"next_main_scenario", &FriendlyRoutes::next_main_scenario},
        engine::RecordField{"next_extra_scenario", &FriendlyRoutes::next_extra_scenario},
        engine::RecordField{"animation", &FriendlyRoutes::animation},
        engine::RecordField{"is_center", &FriendlyRoutes::is_center});
  }
};

// A step of the main story.
class MainScenario : public DataType {
 public:
  // Each of the four references is a single number, so a step has room for one target, one popup,
  // one friendly route and one enemy route. The default 0 is also the id of a row that is not
  // stored, so a reference left at 0 matches no stored row.
  std::int32_t targets_id = 0;
  std::int32_t popups_id = 0;
  std::int32_t friendly_routes_id = 0;
  // The spelling belongs to the column. The string in RecordFields() has to keep it even if the
  // member were renamed.
  std::int32_t enemys_routes_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &MainScenario::id},
        engine::RecordField{"targets_id", &MainScenario::targets_id},
        engine::RecordField{"popups_id", &MainScenario::popups_id},
        engine::RecordField{"friendly_routes_id", &MainScenario::friendly_routes_id},
        engine::RecordField{"enemys_routes_id", &MainScenario::enemys_routes_id});
  }
};

// A step of a side story.
class ExtraScenario : public DataType {
 public:
  // Same columns as MainScenario, but a class of its own because it is a table of its own. Ids are
  // separate too: step 5 here and step 5 of MainScenario are different rows, so a bare step number
  // has to travel with the story it belongs to.
  std::int32_t targets_id = 0;
  std::int32_t popups_id = 0;
  std::int32_t friendly_routes_id = 0;
  std::int32_t enemys_routes_id = 0;

  // The entries must point into ExtraScenario. An entry copied from MainScenario, such as
  // &MainScenario::targets_id, cannot be applied to an ExtraScenario row, as the two classes are
  // unrelated; only the `id` entry would work, since that member is DataType's.
  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &ExtraScenario::id},
        engine::RecordField{"targets_id", &ExtraScenario::targets_id},
        engine::RecordField{"popups_id", &ExtraScenario::popups_id},
        engine::RecordField{"friendly_routes_id", &ExtraScenario::friendly_routes_id},
        engine::RecordField{"enemys_routes_id", &ExtraScenario::enemys_routes_id});
  }
};

// A task definition.
class Targets : public DataType {
 public:
  // One row shape serves every kind of task: zone, enemy, item and location columns are all
  // present whatever the type is. Nothing in the class says which of them matter for a given
  // target_type, so the code that handles a type has to know its columns.
  std::int32_t target_type = 0;
  std::int32_t finish_zone = 0;
  std::int32_t finish_zone_type = 0;
  std::int32_t next_main_scenario = 0;
  std::int32_t next_extra_scenario = 0;
  std::string target_text;
  std::int32_t target_text_id = 0;
  std::string target_icon;
  std::string scene_name;
  std::int32_t is_main = 0;
  std::int32_t is_dangerous = 0;
  std::string enemy_type;
  // Goes with enemy_type, as item_number goes with item_id. The enemy is named by text and the
  // item by number, so the two goals cannot share one lookup by key.
  std::int32_t enemy_number = 0;
  std::int32_t item_id = 0;
  std::int32_t item_number = 0;
  std::string location_name;
  std::int32_t owner_id = 0;
  std::string target_complite_text;
  std::int32_t target_complite_text_id = 0;
  // Text, while item_id above is a number, so the two cannot be compared or assigned without a
  // conversion.
  std::string prize_id;
  std::string target_creator;

  // Has 22 entries, `id` and the 21 members above. The return type is deduced from the body, which
  // is compiled only once the class is complete, so a static_assert on the number of entries must
  // stand after the closing brace of the class and not inside it.
  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Targets::id},
        engine::RecordField{"target_type", &Targets::target_type},
        engine::RecordField{"finish_zone", &Targets::finish_zone},
        engine::RecordField{"finish_zone_type", &Targets::finish_zone_type},
        engine::RecordField{"next_main_scenario", &Targets::next_main_scenario},
        engine::RecordField{"next_extra_scenario", &Targets::next_extra_scenario},
        engine::RecordField{"target_text", &Targets::target_text},
        engine::RecordField{"target_text_id", &Targets::target_text_id},
        engine::RecordField{"target_icon", &Targets::target_icon},
        engine::RecordField{"scene_name", &Targets::scene_name},
        engine::RecordField{"is_main", &Targets::is_main},
        engine::RecordField{"is_dangerous", &Targets::is_dangerous},
        engine::RecordField{"enemy_type", &Targets::enemy_type},
        engine::RecordField{"enemy_number", &Targets::enemy_number},
        engine::RecordField{"item_id", &Targets::item_id},
        engine::RecordField{"item_number", &Targets::item_number},
        engine::RecordField{"location_name", &Targets::location_name},
        engine::RecordField{"owner_id", &Targets::owner_id},
        engine::RecordField{"target_complite_text", &Targets::target_complite_text},
        engine::RecordField{"target_complite_text_id", &Targets::target_complite_text_id},
        engine::RecordField{"prize_id", &Targets::prize_id},
        engine::RecordField{"target_creator", &Targets::target_creator});
  }
};

// A story popup.
class Popups : public DataType {
 public:
  std::string main_text;
  std::string icon;
  // A number here, while the column of the same name in OnLevelZone is text.
  std::int32_t target_id = 0;
  // Steps and popups can refer to each other: MainScenario has popups_id, and a popup has this
  // column. For instance, step 7 may hold popups_id 12 while popup 12 holds next_main_scenario 8,
  // which leads from step 7 to step 8 by way of the popup.
  std::int32_t next_main_scenario = 0;
  std::int32_t next_extra_scenario = 0;
  std::int32_t main_text_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Popups::id},
                           engine::RecordField{"main_text", &Popups::main_text},
                           engine::RecordField{"icon", &Popups::icon},
                           engine::RecordField{"target_id", &Popups::target_id},
                           engine::RecordField{"next_main_scenario", &Popups::next_main_scenario},
                           engine::RecordField{"next_extra_scenario", &Popups::next_extra_scenario},
                           engine::RecordField{"main_text_id", &Popups::main_text_id});
  }
};

// What a level scene holds for a range of the main story.
class OnLevelManifest : public DataType {
 public:
  std::string scene_name;
  // The two ends of the range are stored as they are. The class does not settle whether the ends
  // themselves count; that is decided where a step is compared with them.
  std::int32_t main_scenario_min = 0;
  std::int32_t main_scenario_max = 0;
  // Text, not a number, so it can name more than one step. It takes steps out of a range without
  // splitting the row in two.
  std::string main_scenario_exceptions;
  // From here to the end the columns are text, so one column can hold several references. The
  // class keeps the string whole, and splitting it is left to the code that reads the row.
  std::string OnLevelItems;
  std::string OnLevelZones;
  // This member and the two after it have the names of row classes in this namespace. Inside this
  // class the plain names mean the strings, so a method added here that needs the row type has to
  // write DictTypes::EnemiesRoutes, and likewise for the others.
  std::string OnLevelEvents;
  std::string EnemiesRoutes;
  std::string FriendlyRoutes;
  std::string StartZone;
  std::string OnLevelAnimals;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &OnLevelManifest::id},
        engine::RecordField{"scene_name", &OnLevelManifest::scene_name},
        engine::RecordField{"main_scenario_min", &OnLevelManifest::main_scenario_min},
        engine::RecordField{"main_scenario_max", &OnLevelManifest::main_scenario_max},
        engine::RecordField{"main_scenario_exceptions", &OnLevelManifest::main_scenario_exceptions},
        engine::RecordField{"OnLevelItems", &OnLevelManifest::OnLevelItems},
        engine::RecordField{"OnLevelZones", &OnLevelManifest::OnLevelZones},
        engine::RecordField{"OnLevelEvents", &OnLevelManifest::OnLevelEvents},
        engine::RecordField{"EnemiesRoutes", &OnLevelManifest::EnemiesRoutes},
        engine::RecordField{"FriendlyRoutes", &OnLevelManifest::FriendlyRoutes},
        engine::RecordField{"StartZone", &OnLevelManifest::StartZone},
        engine::RecordField{"OnLevelAnimals", &OnLevelManifest::OnLevelAnimals});
  }
};

// An event tied to a waypoint: enemy waves, lootable objects, scripted items.
class OnLevelEvents : public DataType {
 public:
  std::int32_t event_type = 0;
  std::int32_t waypoint_id = 0;
  // As in OnLevelManifest, this member and the next hide the row classes of the same names inside
  // this class. Both are text, so an event is not limited to a single route number.
  std::string EnemiesRoutes;
  std::string FriendlyRoutes;
  std::int32_t delay = 0;
  std::int32_t max_enemies_in_zone = 0;
  std::int32_t repeat = 0;
  // Text, although targets_id in MainScenario and ExtraScenario is a number. Code shared between
  // events and story steps has to convert one of them.
  std::string targets_id;
  std::int32_t item_id = 0;
  std::int32_t building_id = 0;
  std::string location_name;
  std::string prefab_name;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &OnLevelEvents::id},
        engine::RecordField{"event_type", &OnLevelEvents::event_type},
        engine::RecordField{"waypoint_id", &OnLevelEvents::waypoint_id},
        engine::RecordField{"EnemiesRoutes", &OnLevelEvents::EnemiesRoutes},
        engine::RecordField{"FriendlyRoutes", &OnLevelEvents::FriendlyRoutes},
        engine::RecordField{"delay", &OnLevelEvents::delay},
        engine::RecordField{"max_enemies_in_zone", &OnLevelEvents::max_enemies_in_zone},
        engine::RecordField{"repeat", &OnLevelEvents::repeat},
        engine::RecordField{"targets_id", &OnLevelEvents::targets_id},
        engine::RecordField{"item_id", &OnLevelEvents::item_id},
        engine::RecordField{"building_id", &OnLevelEvents::building_id},
        engine::RecordField{"location_name", &OnLevelEvents::location_name},
        engine::RecordField{"prefab_name", &OnLevelEvents::prefab_name});
  }
};

// A trigger zone: a person, a building, a task point.
class OnLevelZone : public DataType {
 public:
  std::int32_t zone_type = 0;
  std::int32_t popups_id = 0;
  // One number serves two kinds of thing, so on its own it does not tell whether a person or a
  // building is meant. The same value, say 4, could stand for either, and the reader needs another
  // column or the context to choose.
  std::int32_t PersonOrBuilding_id = 0;
  std::int32_t is_repeat = 0;
  std::string collider_id;
  std::string target_id;
  // A column of the table like the rest, so it keeps its place in the member order and in
  // RecordFields().
  std::string comment;
  std::int32_t item_id = 0;
  std::string icon;
  std::string location_name;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &OnLevelZone::id},
        engine::RecordField{"zone_type", &OnLevelZone::zone_type},
        engine::RecordField{"popups_id", &OnLevelZone::popups_id},
        engine::RecordField{"PersonOrBuilding_id", &OnLevelZone::PersonOrBuilding_id},
        engine::RecordField{"is_repeat", &OnLevelZone::is_repeat},
        engine::RecordField{"collider_id", &OnLevelZone::collider_id},
        engine::RecordField{"target_id", &OnLevelZone::target_id},
        engine::RecordField{"comment", &OnLevelZone::comment},
        engine::RecordField{"item_id", &OnLevelZone::item_id},
        engine::RecordField{"icon", &OnLevelZone::icon},
        engine::RecordField{"location_name", &OnLevelZone::location_name});
  }
};

// Where the player is placed for a range of the main story.
class StartZones : public DataType {
 public:
  // The same kind of range as in OnLevelManifest, but with no column for exceptions. To cover
  // steps 10 to 20 without 15 takes two rows, 10 to 14 and 16 to 20 if both ends count.
  std::int32_t main_scenario_min = 0;
  std::int32_t main_scenario_max = 0;
  // Text, while start_zone in the route classes is a number.
  std::string StartZone;
  // Written with a capital S, unlike scene_name in the other tables. C++ names are case sensitive,
  // so a template that reads row.scene_name does not compile for this class.
  std::string Scene_name;
  std::int32_t BaseId = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &StartZones::id},
                           engine::RecordField{"main_scenario_min", &StartZones::main_scenario_min},
                           engine::RecordField{"main_scenario_max", &StartZones::main_scenario_max},
                           engine::RecordField{"StartZone", &StartZones::StartZone},
                           engine::RecordField{"Scene_name", &StartZones::Scene_name},
                           engine::RecordField{"BaseId", &StartZones::BaseId});
  }
};

// A player level.
class Levels : public DataType {
 public:
  // Kept apart from `id`: the row key need not equal the player's level, so a lookup by level has
  // to compare this member and not the key.
  std::int32_t level = 0;
  std::int32_t xp = 0;
  std::int32_t attack = 0;
  // Only speed and sprint_speed are fractional here; the other columns are whole numbers.
  float speed = 0.0f;
  std::int32_t shoot = 0;
  std::int32_t health = 0;
  std::int32_t food = 0;
  // A lower bound alone, as in Buildings. There is no matching maximum, so the row by itself sets
  // no step at which it stops applying.
  std::int32_t min_main_scenario = 0;
  float sprint_speed = 0.0f;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Levels::id}, engine::RecordField{"level", &Levels::level},
        engine::RecordField{"xp", &Levels::xp}, engine::RecordField{"attack", &Levels::attack},
        engine::RecordField{"speed", &Levels::speed}, engine::RecordField{"shoot", &Levels::shoot},
        engine::RecordField{"health", &Levels::health}, engine::RecordField{"food", &Levels::food},
        engine::RecordField{"min_main_scenario", &Levels::min_main_scenario},
        engine::RecordField{"sprint_speed", &Levels::sprint_speed});
  }
};

// Production of one item in a building.
class Recipes : public DataType {
 public:
  std::int32_t player_level = 0;
  std::int32_t item_result = 0;
  // Ingredients are four fixed pairs of item and count, not a list. An unfilled pair stays at 0
  // and 0, and 0 is not the id of a stored item. A fifth ingredient would take two new columns,
  // two members and two entries below.
  std::int32_t item_1 = 0;
  std::int32_t item_1_number = 0;
  std::int32_t item_2 = 0;
  std::int32_t item_2_number = 0;
  std::int32_t item_3 = 0;
  std::int32_t item_3_number = 0;
  std::int32_t item_4 = 0;
  std::int32_t item_4_number = 0;
  std::int32_t time = 0;
  std::int32_t building = 0;
  std::string comment;

  // The pairs follow one another evenly, so in this tuple ingredient n stands at index 2n + 1 and
  // its count at 2n + 2, counting from 0. For n = 3 that gives 7 for item_3 and 8 for
  // item_3_number. A column put in before item_1 shifts all of them.
  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Recipes::id},
                           engine::RecordField{"player_level", &Recipes::player_level},
                           engine::RecordField{"item_result", &Recipes::item_result},
                           engine::RecordField{"item_1", &Recipes::item_1},
                           engine::RecordField{"item_1_number", &Recipes::item_1_number},
                           engine::RecordField{"item_2", &Recipes::item_2},
                           engine::RecordField{"item_2_number", &Recipes::item_2_number},
                           engine::RecordField{"item_3", &Recipes::item_3},
                           engine::RecordField{"item_3_number", &Recipes::item_3_number},
                           engine::RecordField{"item_4", &Recipes::item_4},
                           engine::RecordField{"item_4_number", &Recipes::item_4_number},
                           engine::RecordField{"time", &Recipes::time},
                           engine::RecordField{"building", &Recipes::building},
                           engine::RecordField{"comment", &Recipes::comment});
  }
};

// A building or shop of a base.
class Buildings : public DataType {
 public:
  std::string scene_name;
  std::string prefab_is_build;
  std::string prefab_is_crashed;
  std::string name;
  std::int32_t name_text_id = 0;
  std::string icon;
  // This column and `recipes` are text that can hold several entries, kept unsplit. Recipes has a
  // numeric `building` column for the other direction, so the link between the tables can be
  // written on both sides, and an edit to one side has to be matched on the other.
  std::string ItemsToBuild;
  std::string recipes;
  std::int32_t waypoint_id = 0;
  std::int32_t min_main_scenario = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Buildings::id},
                           engine::RecordField{"scene_name", &Buildings::scene_name},
                           engine::RecordField{"prefab_is_build", &Buildings::prefab_is_build},
                           engine::RecordField{"prefab_is_crashed", &Buildings::prefab_is_crashed},
                           engine::RecordField{"name", &Buildings::name},
                           engine::RecordField{"name_text_id", &Buildings::name_text_id},
                           engine::RecordField{"icon", &Buildings::icon},
                           engine::RecordField{"ItemsToBuild", &Buildings::ItemsToBuild},
                           engine::RecordField{"recipes", &Buildings::recipes},
                           engine::RecordField{"waypoint_id", &Buildings::waypoint_id},
                           engine::RecordField{"min_main_scenario", &Buildings::min_main_scenario});
  }
};

// Research of a weapon or outfit item.
class AmmoUpgrade : public DataType {
 public:
  // The row has its own price and player_level beside item_id. Changing Equipment::price for the
  // item leaves the price of its research as it was.
  std::int32_t placement = 0;
  std::int32_t item_id = 0;
  std::int32_t player_level = 0;
  std::int32_t price = 0;
  std::int32_t ammo_num = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &AmmoUpgrade::id},
                           engine::RecordField{"placement", &AmmoUpgrade::placement},
                           engine::RecordField{"item_id", &AmmoUpgrade::item_id},
                           engine::RecordField{"player_level", &AmmoUpgrade::player_level},
                           engine::RecordField{"price", &AmmoUpgrade::price},
                           engine::RecordField{"ammo_num", &AmmoUpgrade::ammo_num});
  }
};

// A shop list.
class Shop : public DataType {
 public:
  // The list is one text, and the row has no price column, so prices have to come from elsewhere,
  // such as the items' own rows.
  std::string items;
  std::int32_t player_level = 0;
  // A number, unlike the textual location_name in Targets, OnLevelEvents and OnLevelZone.
  std::int32_t location = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Shop::id},
                           engine::RecordField{"items", &Shop::items},
                           engine::RecordField{"player_level", &Shop::player_level},
                           engine::RecordField{"location", &Shop::location});
  }
};

// An offer shown between scenes.
class Special_offers : public DataType {
 public:
  std::int32_t type = 0;
  std::string items;
  std::string purchase_name;
  // Both prices are text, while the prices in Equipment and AmmoUpgrade are whole numbers. They
  // cannot be subtracted or compared by size as they stand: as strings, "10" sorts before "9".
  std::string old_price;
  std::string new_price;
  std::string scene_name;
  std::int32_t transfer_number = 0;
  std::string prefab_name;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Special_offers::id},
                           engine::RecordField{"type", &Special_offers::type},
                           engine::RecordField{"items", &Special_offers::items},
                           engine::RecordField{"purchase_name", &Special_offers::purchase_name},
                           engine::RecordField{"old_price", &Special_offers::old_price},
                           engine::RecordField{"new_price", &Special_offers::new_price},
                           engine::RecordField{"scene_name", &Special_offers::scene_name},
                           engine::RecordField{"transfer_number", &Special_offers::transfer_number},
                           engine::RecordField{"prefab_name", &Special_offers::prefab_name});
  }
};

// A place in the daily reward cycle.
class DailyRewards : public DataType {
 public:
  // There is no column for the day, so `id` is the only member that can tell a row's place in the
  // cycle.
  std::int32_t reward_type = 0;
  std::int32_t reward_number = 0;
  std::int32_t item_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &DailyRewards::id},
                           engine::RecordField{"reward_type", &DailyRewards::reward_type},
                           engine::RecordField{"reward_number", &DailyRewards::reward_number},
                           engine::RecordField{"item_id", &DailyRewards::item_id});
  }
};

// A moment at which an advert may be shown.
class AdEvents : public DataType {
 public:
  // The row can name a story step and a popup side by side. A column left at 0 matches no stored
  // row, so only a filled one can point at something.
  std::int32_t main_scenario_id = 0;
  std::int32_t popup_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &AdEvents::id},
                           engine::RecordField{"main_scenario_id", &AdEvents::main_scenario_id},
                           engine::RecordField{"popup_id", &AdEvents::popup_id});
  }
};

// A body model and face.
class Characters : public DataType {
 public:
  // The key of this table is the numeric `id`, while EnemiesTypes::character_id is text, so
  // matching the two needs a conversion.
  std::string pic;
  std::string name;
  std::int32_t characters_text_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Characters::id}, engine::RecordField{"pic", &Characters::pic},
        engine::RecordField{"name", &Characters::name},
        engine::RecordField{"characters_text_id", &Characters::characters_text_id});
  }
};

// A chapter of the story.
class Chapters_list : public DataType {
 public:
  std::int32_t main_scenario_id = 0;
  std::string next_scene_name;
  std::string pic;
  // Separate from the row's own `id`, so a chapter number must not be used as a row key, nor the
  // other way round.
  std::int32_t chapter_id = 0;
  std::int32_t chapter_text_id = 0;
  // A plain whole number; the type does not fix a calendar format or a unit.
  std::int32_t date = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Chapters_list::id},
        engine::RecordField{"main_scenario_id", &Chapters_list::main_scenario_id},
        engine::RecordField{"next_scene_name", &Chapters_list::next_scene_name},
        engine::RecordField{"pic", &Chapters_list::pic},
        engine::RecordField{"chapter_id", &Chapters_list::chapter_id},
        engine::RecordField{"chapter_text_id", &Chapters_list::chapter_text_id},
        engine::RecordField{"date", &Chapters_list::date});
  }
};

// A location name.
class Locations : public DataType {
 public:
  // A scene is named by text here, as in OnLevelManifest, Buildings and Targets, so tables are
  // matched on scenes by comparing strings exactly, including their case.
  std::string scene_name;
  std::string location_icon;
  std::string text;
  std::int32_t text_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Locations::id},
                           engine::RecordField{"scene_name", &Locations::scene_name},
                           engine::RecordField{"location_icon", &Locations::location_icon},
                           engine::RecordField{"text", &Locations::text},
                           engine::RecordField{"text_id", &Locations::text_id});
  }
};

// A full loading screen.
class LoaderMain : public DataType {
 public:
  std::string pic;
  std::string text;
  std::int32_t text_id = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &LoaderMain::id},
                           engine::RecordField{"pic", &LoaderMain::pic},
                           engine::RecordField{"text", &LoaderMain::text},
                           engine::RecordField{"text_id", &LoaderMain::text_id});
  }
};

// A hint on the loading screen.
class LoaderMini : public DataType {
 public:
  // Unlike LoaderMain, this row has no `text` or `pic` member, so code written for one loader
  // class does not fit the other; only text_id and `id` are common to both.
  std::string name;
  std::int32_t text_id = 0;

  // Three entries for the two members declared above: the extra one is the inherited `id`, which
  // has to be listed by hand in every row class because the base adds no entry of its own.
  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &LoaderMini::id},
                           engine::RecordField{"name", &LoaderMini::name},
                           engine::RecordField{"text_id", &LoaderMini::text_id});
  }
};

// Registers the types above, in this order, under "DictTypes".
void RegisterTypes();

}  // namespace DictTypes
