#include "game/data/DictTypes.h"

#include <memory>

#include "engine/sql/RecordRegistry.h"

namespace DictTypes {

void RegisterTypes() {
  auto& registry = engine::RecordRegistry::Global();
  {
    auto type = std::make_unique<engine::RecordTypeOf<Equipment>>("DictTypes", "Equipment");
    type->Add("id", &Equipment::id)
        .Add("name", &Equipment::name)
        .Add("pic", &Equipment::pic)
        .Add("strength_type", &Equipment::strength_type)
        .Add("game_level", &Equipment::game_level)
        .Add("influence_attack", &Equipment::influence_attack)
        .Add("influence_speed", &Equipment::influence_speed)
        .Add("influence_shoot", &Equipment::influence_shoot)
        .Add("influence_health", &Equipment::influence_health)
        .Add("place_type", &Equipment::place_type)
        .Add("colore_type", &Equipment::colore_type)
        .Add("influence_common", &Equipment::influence_common)
        .Add("gun_type", &Equipment::gun_type)
        .Add("name_text_id", &Equipment::name_text_id)
        .Add("price", &Equipment::price)
        .Add("is_premium", &Equipment::is_premium)
        .Add("in_game", &Equipment::in_game)
        .Add("description_text_id", &Equipment::description_text_id)
        .Add("rate_of_fire", &Equipment::rate_of_fire);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<EnemiesTypes>>("DictTypes", "EnemiesTypes");
    type->Add("id", &EnemiesTypes::id)
        .Add("name", &EnemiesTypes::name)
        .Add("hp", &EnemiesTypes::hp)
        .Add("speed", &EnemiesTypes::speed)
        .Add("attack", &EnemiesTypes::attack)
        .Add("animation_type", &EnemiesTypes::animation_type)
        .Add("hat_id", &EnemiesTypes::hat_id)
        .Add("body_armor_id", &EnemiesTypes::body_armor_id)
        .Add("mask_id", &EnemiesTypes::mask_id)
        .Add("weapons_id", &EnemiesTypes::weapons_id)
        .Add("pack_id", &EnemiesTypes::pack_id)
        .Add("character_id", &EnemiesTypes::character_id)
        .Add("loot_drop", &EnemiesTypes::loot_drop)
        .Add("max_money", &EnemiesTypes::max_money)
        .Add("icon", &EnemiesTypes::icon)
        .Add("add_xp", &EnemiesTypes::add_xp)
        .Add("name_text_id", &EnemiesTypes::name_text_id)
        .Add("loot_drop_count", &EnemiesTypes::loot_drop_count);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<EnemiesRoutes>>("DictTypes", "EnemiesRoutes");
    type->Add("id", &EnemiesRoutes::id)
        .Add("enemy_type", &EnemiesRoutes::enemy_type)
        .Add("start_zone", &EnemiesRoutes::start_zone)
        .Add("finish_zone", &EnemiesRoutes::finish_zone)
        .Add("finish_zone_type", &EnemiesRoutes::finish_zone_type)
        .Add("delay", &EnemiesRoutes::delay)
        .Add("generation_type", &EnemiesRoutes::generation_type)
        .Add("speed", &EnemiesRoutes::speed)
        .Add("attack_type", &EnemiesRoutes::attack_type)
        .Add("patrol_circle", &EnemiesRoutes::patrol_circle);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<FriendlyRoutes>>("DictTypes", "FriendlyRoutes");
    type->Add("id", &FriendlyRoutes::id)
        .Add("friendly_type", &FriendlyRoutes::friendly_type)
        .Add("start_zone", &FriendlyRoutes::start_zone)
        .Add("finish_zone", &FriendlyRoutes::finish_zone)
        .Add("finish_zone_type", &FriendlyRoutes::finish_zone_type)
        .Add("delay", &FriendlyRoutes::delay)
        .Add("generation_type", &FriendlyRoutes::generation_type)
        .Add("speed", &FriendlyRoutes::speed)
        .Add("attack_type", &FriendlyRoutes::attack_type)
        .Add("is_waiting", &FriendlyRoutes::is_waiting)
        .Add("next_main_scenario", &FriendlyRoutes::next_main_scenario)
        .Add("next_extra_scenario", &FriendlyRoutes::next_extra_scenario)
        .Add("animation", &FriendlyRoutes::animation)
        .Add("is_center", &FriendlyRoutes::is_center);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<MainScenario>>("DictTypes", "MainScenario");
    type->Add("id", &MainScenario::id)
        .Add("targets_id", &MainScenario::targets_id)
        .Add("popups_id", &MainScenario::popups_id)
        .Add("friendly_routes_id", &MainScenario::friendly_routes_id)
        .Add("enemys_routes_id", &MainScenario::enemys_routes_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<ExtraScenario>>("DictTypes", "ExtraScenario");
    type->Add("id", &ExtraScenario::id)
        .Add("targets_id", &ExtraScenario::targets_id)
        .Add("popups_id", &ExtraScenario::popups_id)
        .Add("friendly_routes_id", &ExtraScenario::friendly_routes_id)
        .Add("enemys_routes_id", &ExtraScenario::enemys_routes_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Targets>>("DictTypes", "Targets");
    type->Add("id", &Targets::id)
        .Add("target_type", &Targets::target_type)
        .Add("finish_zone", &Targets::finish_zone)
        .Add("finish_zone_type", &Targets::finish_zone_type)
        .Add("next_main_scenario", &Targets::next_main_scenario)
        .Add("next_extra_scenario", &Targets::next_extra_scenario)
        .Add("target_text", &Targets::target_text)
        .Add("target_text_id", &Targets::target_text_id)
        .Add("target_icon", &Targets::target_icon)
        .Add("scene_name", &Targets::scene_name)
        .Add("is_main", &Targets::is_main)
        .Add("is_dangerous", &Targets::is_dangerous)
        .Add("enemy_type", &Targets::enemy_type)
        .Add("enemy_number", &Targets::enemy_number)
        .Add("item_id", &Targets::item_id)
        .Add("item_number", &Targets::item_number)
        .Add("location_name", &Targets::location_name)
        .Add("owner_id", &Targets::owner_id)
        .Add("target_complite_text", &Targets::target_complite_text)
        .Add("target_complite_text_id", &Targets::target_complite_text_id)
        .Add("prize_id", &Targets::prize_id)
        .Add("target_creator", &Targets::target_creator);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Popups>>("DictTypes", "Popups");
    type->Add("id", &Popups::id)
        .Add("main_text", &Popups::main_text)
        .Add("icon", &Popups::icon)
        .Add("target_id", &Popups::target_id)
        .Add("next_main_scenario", &Popups::next_main_scenario)
        .Add("next_extra_scenario", &Popups::next_extra_scenario)
        .Add("main_text_id", &Popups::main_text_id);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<OnLevelManifest>>("DictTypes", "OnLevelManifest");
    type->Add("id", &OnLevelManifest::id)
        .Add("scene_name", &OnLevelManifest::scene_name)
        .Add("main_scenario_min", &OnLevelManifest::main_scenario_min)
        .Add("main_scenario_max", &OnLevelManifest::main_scenario_max)
        .Add("main_scenario_exceptions", &OnLevelManifest::main_scenario_exceptions)
        .Add("OnLevelItems", &OnLevelManifest::OnLevelItems)
        .Add("OnLevelZones", &OnLevelManifest::OnLevelZones)
        .Add("OnLevelEvents", &OnLevelManifest::OnLevelEvents)
        .Add("EnemiesRoutes", &OnLevelManifest::EnemiesRoutes)
        .Add("FriendlyRoutes", &OnLevelManifest::FriendlyRoutes)
        .Add("StartZone", &OnLevelManifest::StartZone)
        .Add("OnLevelAnimals", &OnLevelManifest::OnLevelAnimals);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<OnLevelEvents>>("DictTypes", "OnLevelEvents");
    type->Add("id", &OnLevelEvents::id)
        .Add("event_type", &OnLevelEvents::event_type)
        .Add("waypoint_id", &OnLevelEvents::waypoint_id)
        .Add("EnemiesRoutes", &OnLevelEvents::EnemiesRoutes)
        .Add("FriendlyRoutes", &OnLevelEvents::FriendlyRoutes)
        .Add("delay", &OnLevelEvents::delay)
        .Add("max_enemies_in_zone", &OnLevelEvents::max_enemies_in_zone)
        .Add("repeat", &OnLevelEvents::repeat)
        .Add("targets_id", &OnLevelEvents::targets_id)
        .Add("item_id", &OnLevelEvents::item_id)
        .Add("building_id", &OnLevelEvents::building_id)
        .Add("location_name", &OnLevelEvents::location_name)
        .Add("prefab_name", &OnLevelEvents::prefab_name);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<OnLevelZone>>("DictTypes", "OnLevelZone");
    type->Add("id", &OnLevelZone::id)
        .Add("zone_type", &OnLevelZone::zone_type)
        .Add("popups_id", &OnLevelZone::popups_id)
        .Add("PersonOrBuilding_id", &OnLevelZone::PersonOrBuilding_id)
        .Add("is_repeat", &OnLevelZone::is_repeat)
        .Add("collider_id", &OnLevelZone::collider_id)
        .Add("target_id", &OnLevelZone::target_id)
        .Add("comment", &OnLevelZone::comment)
        .Add("item_id", &OnLevelZone::item_id)
        .Add("icon", &OnLevelZone::icon)
        .Add("location_name", &OnLevelZone::location_name);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<StartZones>>("DictTypes", "StartZones");
    type->Add("id", &StartZones::id)
        .Add("main_scenario_min", &StartZones::main_scenario_min)
        .Add("main_scenario_max", &StartZones::main_scenario_max)
        .Add("StartZone", &StartZones::StartZone)
        .Add("Scene_name", &StartZones::Scene_name)
        .Add("BaseId", &StartZones::BaseId);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Levels>>("DictTypes", "Levels");
    type->Add("id", &Levels::id)
        .Add("level", &Levels::level)
        .Add("xp", &Levels::xp)
        .Add("attack", &Levels::attack)
        .Add("speed", &Levels::speed)
        .Add("shoot", &Levels::shoot)
        .Add("health", &Levels::health)
        .Add("food", &Levels::food)
        .Add("min_main_scenario", &Levels::min_main_scenario)
        .Add("sprint_speed", &Levels::sprint_speed);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Recipes>>("DictTypes", "Recipes");
    type->Add("id", &Recipes::id)
        .Add("player_level", &Recipes::player_level)
        .Add("item_result", &Recipes::item_result)
        .Add("item_1", &Recipes::item_1)
        .Add("item_1_number", &Recipes::item_1_number)
        .Add("item_2", &Recipes::item_2)
        .Add("item_2_number", &Recipes::item_2_number)
        .Add("item_3", &Recipes::item_3)
        .Add("item_3_number", &Recipes::item_3_number)
        .Add("item_4", &Recipes::item_4)
        .Add("item_4_number", &Recipes::item_4_number)
        .Add("time", &Recipes::time)
        .Add("building", &Recipes::building)
        .Add("comment", &Recipes::comment);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Buildings>>("DictTypes", "Buildings");
    type->Add("id", &Buildings::id)
        .Add("scene_name", &Buildings::scene_name)
        .Add("prefab_is_build", &Buildings::prefab_is_build)
        .Add("prefab_is_crashed", &Buildings::prefab_is_crashed)
        .Add("name", &Buildings::name)
        .Add("name_text_id", &Buildings::name_text_id)
        .Add("icon", &Buildings::icon)
        .Add("ItemsToBuild", &Buildings::ItemsToBuild)
        .Add("recipes", &Buildings::recipes)
        .Add("waypoint_id", &Buildings::waypoint_id)
        .Add("min_main_scenario", &Buildings::min_main_scenario);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<AmmoUpgrade>>("DictTypes", "AmmoUpgrade");
    type->Add("id", &AmmoUpgrade::id)
        .Add("placement", &AmmoUpgrade::placement)
        .Add("item_id", &AmmoUpgrade::item_id)
        .Add("player_level", &AmmoUpgrade::player_level)
        .Add("price", &AmmoUpgrade::price)
        .Add("ammo_num", &AmmoUpgrade::ammo_num);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Shop>>("DictTypes", "Shop");
    type->Add("id", &Shop::id)
        .Add("items", &Shop::items)
        .Add("player_level", &Shop::player_level)
        .Add("location", &Shop::location);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<Special_offers>>("DictTypes", "Special_offers");
    type->Add("id", &Special_offers::id)
        .Add("type", &Special_offers::type)
        .Add("items", &Special_offers::items)
        .Add("purchase_name", &Special_offers::purchase_name)
        .Add("old_price", &Special_offers::old_price)
        .Add("new_price", &Special_offers::new_price)
        .Add("scene_name", &Special_offers::scene_name)
        .Add("transfer_number", &Special_offers::transfer_number)
        .Add("prefab_name", &Special_offers::prefab_name);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<DailyRewards>>("DictTypes", "DailyRewards");
    type->Add("id", &DailyRewards::id)
        .Add("reward_type", &DailyRewards::reward_type)
        .Add("reward_number", &DailyRewards::reward_number)
        .Add("item_id", &DailyRewards::item_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<AdEvents>>("DictTypes", "AdEvents");
    type->Add("id", &AdEvents::id)
        .Add("main_scenario_id", &AdEvents::main_scenario_id)
        .Add("popup_id", &AdEvents::popup_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Characters>>("DictTypes", "Characters");
    type->Add("id", &Characters::id)
        .Add("pic", &Characters::pic)
        .Add("name", &Characters::name)
        .Add("characters_text_id", &Characters::characters_text_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Chapters_list>>("DictTypes", "Chapters_list");
    type->Add("id", &Chapters_list::id)
        .Add("main_scenario_id", &Chapters_list::main_scenario_id)
        .Add("next_scene_name", &Chapters_list::next_scene_name)
        .Add("pic", &Chapters_list::pic)
        .Add("chapter_id", &Chapters_list::chapter_id)
        .Add("chapter_text_id", &Chapters_list::chapter_text_id)
        .Add("date", &Chapters_list::date);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Locations>>("DictTypes", "Locations");
    type->Add("id", &Locations::id)
        .Add("scene_name", &Locations::scene_name)
        .Add("location_icon", &Locations::location_icon)
        .Add("text", &Locations::text)
        .Add("text_id", &Locations::text_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<LoaderMain>>("DictTypes", "LoaderMain");
    type->Add("id", &LoaderMain::id)
        .Add("pic", &LoaderMain::pic)
        .Add("text", &LoaderMain::text)
        .Add("text_id", &LoaderMain::text_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<LoaderMini>>("DictTypes", "LoaderMini");
    type->Add("id", &LoaderMini::id)
        .Add("name", &LoaderMini::name)
        .Add("text_id", &LoaderMini::text_id);
    registry.Register(std::move(type));
  }
}

}  // namespace DictTypes
