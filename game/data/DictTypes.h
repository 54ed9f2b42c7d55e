#pragma once

// Rows of the dictionary database: the game's fixed data, read only. Each class
// is one table of the same name; its columns are the fields in the order below,
// after the `id` every row has. Column names are kept exactly as the data files
// spell them.

#include <cstdint>
#include <string>

#include "game/data/DataType.h"

namespace DictTypes {

// Every item: weapons, outfit, food, medicine, resources, goods.
class Equipment : public DataType {
 public:
  std::string name;
  std::string pic;
  std::int32_t strength_type = 0;
  std::int32_t game_level = 0;
  float influence_attack = 0.0f;
  float influence_speed = 0.0f;
  float influence_shoot = 0.0f;
  float influence_health = 0.0f;
  std::int32_t place_type = 0;
  std::int32_t colore_type = 0;
  float influence_common = 0.0f;
  std::int32_t gun_type = 0;
  std::int32_t name_text_id = 0;
  std::int32_t price = 0;
  std::int32_t is_premium = 0;
  std::int32_t in_game = 0;
  std::int32_t description_text_id = 0;
  float rate_of_fire = 0.0f;
};

// Kinds of characters: enemies, animals, friendly characters.
class EnemiesTypes : public DataType {
 public:
  std::string name;
  std::int32_t hp = 0;
  std::int32_t speed = 0;
  std::int32_t attack = 0;
  std::string animation_type;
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
  std::int32_t loot_drop_count = 0;
};

// A group of enemies sent along a route.
class EnemiesRoutes : public DataType {
 public:
  std::string enemy_type;
  std::int32_t start_zone = 0;
  std::int32_t finish_zone = 0;
  std::int32_t finish_zone_type = 0;
  std::int32_t delay = 0;
  std::int32_t generation_type = 0;
  float speed = 0.0f;
  std::int32_t attack_type = 0;
  std::string patrol_circle;
};

// A group of friendly characters sent along a route.
class FriendlyRoutes : public DataType {
 public:
  std::string friendly_type;
  std::int32_t start_zone = 0;
  std::int32_t finish_zone = 0;
  std::int32_t finish_zone_type = 0;
  std::int32_t delay = 0;
  std::int32_t generation_type = 0;
  float speed = 0.0f;
  std::int32_t attack_type = 0;
  std::int32_t is_waiting = 0;
  std::int32_t next_main_scenario = 0;
  std::int32_t next_extra_scenario = 0;
  std::string animation;
  std::int32_t is_center = 0;
};

// A step of the main story.
class MainScenario : public DataType {
 public:
  std::int32_t targets_id = 0;
  std::int32_t popups_id = 0;
  std::int32_t friendly_routes_id = 0;
  std::int32_t enemys_routes_id = 0;
};

// A step of a side story.
class ExtraScenario : public DataType {
 public:
  std::int32_t targets_id = 0;
  std::int32_t popups_id = 0;
  std::int32_t friendly_routes_id = 0;
  std::int32_t enemys_routes_id = 0;
};

// A task definition.
class Targets : public DataType {
 public:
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
  std::int32_t enemy_number = 0;
  std::int32_t item_id = 0;
  std::int32_t item_number = 0;
  std::string location_name;
  std::int32_t owner_id = 0;
  std::string target_complite_text;
  std::int32_t target_complite_text_id = 0;
  std::string prize_id;
  std::string target_creator;
};

// A story popup.
class Popups : public DataType {
 public:
  std::string main_text;
  std::string icon;
  std::int32_t target_id = 0;
  std::int32_t next_main_scenario = 0;
  std::int32_t next_extra_scenario = 0;
  std::int32_t main_text_id = 0;
};

// What a level scene holds for a range of the main story.
class OnLevelManifest : public DataType {
 public:
  std::string scene_name;
  std::int32_t main_scenario_min = 0;
  std::int32_t main_scenario_max = 0;
  std::string main_scenario_exceptions;
  std::string OnLevelItems;
  std::string OnLevelZones;
  std::string OnLevelEvents;
  std::string EnemiesRoutes;
  std::string FriendlyRoutes;
  std::string StartZone;
  std::string OnLevelAnimals;
};

// An event tied to a waypoint: enemy waves, lootable objects, scripted items.
class OnLevelEvents : public DataType {
 public:
  std::int32_t event_type = 0;
  std::int32_t waypoint_id = 0;
  std::string EnemiesRoutes;
  std::string FriendlyRoutes;
  std::int32_t delay = 0;
  std::int32_t max_enemies_in_zone = 0;
  std::int32_t repeat = 0;
  std::string targets_id;
  std::int32_t item_id = 0;
  std::int32_t building_id = 0;
  std::string location_name;
  std::string prefab_name;
};

// A trigger zone: a person, a building, a task point.
class OnLevelZone : public DataType {
 public:
  std::int32_t zone_type = 0;
  std::int32_t popups_id = 0;
  std::int32_t PersonOrBuilding_id = 0;
  std::int32_t is_repeat = 0;
  std::string collider_id;
  std::string target_id;
  std::string comment;
  std::int32_t item_id = 0;
  std::string icon;
  std::string location_name;
};

// Where the player is placed for a range of the main story.
class StartZones : public DataType {
 public:
  std::int32_t main_scenario_min = 0;
  std::int32_t main_scenario_max = 0;
  std::string StartZone;
  std::string Scene_name;
  std::int32_t BaseId = 0;
};

// A player level.
class Levels : public DataType {
 public:
  std::int32_t level = 0;
  std::int32_t xp = 0;
  std::int32_t attack = 0;
  float speed = 0.0f;
  std::int32_t shoot = 0;
  std::int32_t health = 0;
  std::int32_t food = 0;
  std::int32_t min_main_scenario = 0;
  float sprint_speed = 0.0f;
};

// Production of one item in a building.
class Recipes : public DataType {
 public:
  std::int32_t player_level = 0;
  std::int32_t item_result = 0;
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
  std::string ItemsToBuild;
  std::string recipes;
  std::int32_t waypoint_id = 0;
  std::int32_t min_main_scenario = 0;
};

// Research of a weapon or outfit item.
class AmmoUpgrade : public DataType {
 public:
  std::int32_t placement = 0;
  std::int32_t item_id = 0;
  std::int32_t player_level = 0;
  std::int32_t price = 0;
  std::int32_t ammo_num = 0;
};

// A shop list.
class Shop : public DataType {
 public:
  std::string items;
  std::int32_t player_level = 0;
  std::int32_t location = 0;
};

// An offer shown between scenes.
class Special_offers : public DataType {
 public:
  std::int32_t type = 0;
  std::string items;
  std::string purchase_name;
  std::string old_price;
  std::string new_price;
  std::string scene_name;
  std::int32_t transfer_number = 0;
  std::string prefab_name;
};

// A place in the daily reward cycle.
class DailyRewards : public DataType {
 public:
  std::int32_t reward_type = 0;
  std::int32_t reward_number = 0;
  std::int32_t item_id = 0;
};

// A moment at which an advert may be shown.
class AdEvents : public DataType {
 public:
  std::int32_t main_scenario_id = 0;
  std::int32_t popup_id = 0;
};

// A body model and face.
class Characters : public DataType {
 public:
  std::string pic;
  std::string name;
  std::int32_t characters_text_id = 0;
};

// A chapter of the story.
class Chapters_list : public DataType {
 public:
  std::int32_t main_scenario_id = 0;
  std::string next_scene_name;
  std::string pic;
  std::int32_t chapter_id = 0;
  std::int32_t chapter_text_id = 0;
  std::int32_t date = 0;
};

// A location name.
class Locations : public DataType {
 public:
  std::string scene_name;
  std::string location_icon;
  std::string text;
  std::int32_t text_id = 0;
};

// A full loading screen.
class LoaderMain : public DataType {
 public:
  std::string pic;
  std::string text;
  std::int32_t text_id = 0;
};

// A hint on the loading screen.
class LoaderMini : public DataType {
 public:
  std::string name;
  std::int32_t text_id = 0;
};

// Registers the types above, in this order, under "DictTypes".
void RegisterTypes();

}  // namespace DictTypes
