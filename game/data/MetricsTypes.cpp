#include "game/data/MetricsTypes.h"

#include <memory>

#include "engine/sql/RecordRegistry.h"

namespace MetricsTypes {

void RegisterTypes() {
  auto& registry = engine::RecordRegistry::Global();
  {
    auto type = std::make_unique<engine::RecordTypeOf<Inventory>>("MetricsTypes", "Inventory");
    type->Add("id", &Inventory::id)
        .Add("item_id", &Inventory::item_id)
        .Add("count", &Inventory::count)
        .Add("placement", &Inventory::placement);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Equipment>>("MetricsTypes", "Equipment");
    type->Add("id", &Equipment::id)
        .Add("place", &Equipment::place)
        .Add("number", &Equipment::number);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<EquipmentUnlock>>("MetricsTypes", "EquipmentUnlock");
    type->Add("id", &EquipmentUnlock::id)
        .Add("item_id", &EquipmentUnlock::item_id)
        .Add("param1_level", &EquipmentUnlock::param1_level)
        .Add("param2_level", &EquipmentUnlock::param2_level);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Targets>>("MetricsTypes", "Targets");
    type->Add("id", &Targets::id)
        .Add("target_dict_id", &Targets::target_dict_id)
        .Add("completed", &Targets::completed)
        .Add("enemies_id", &Targets::enemies_id)
        .Add("enemies_number", &Targets::enemies_number)
        .Add("enemies_total", &Targets::enemies_total)
        .Add("item_id", &Targets::item_id)
        .Add("item_number", &Targets::item_number)
        .Add("sender", &Targets::sender)
        .Add("got_prize", &Targets::got_prize);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Buildings>>("MetricsTypes", "Buildings");
    type->Add("id", &Buildings::id)
        .Add("is_built", &Buildings::is_built)
        .Add("is_production_unlocked", &Buildings::is_production_unlocked);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Production>>("MetricsTypes", "Production");
    type->Add("id", &Production::id)
        .Add("recipe_id", &Production::recipe_id)
        .Add("item_id", &Production::item_id)
        .Add("building_id", &Production::building_id)
        .Add("date_start", &Production::date_start)
        .Add("date_end", &Production::date_end);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Popups>>("MetricsTypes", "Popups");
    type->Add("id", &Popups::id)
        .Add("popup_dict_id", &Popups::popup_dict_id)
        .Add("count", &Popups::count);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<DailyRewards>>("MetricsTypes", "DailyRewards");
    type->Add("id", &DailyRewards::id)
        .Add("date", &DailyRewards::date)
        .Add("number", &DailyRewards::number)
        .Add("status", &DailyRewards::status);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<ChestsOpenTime>>("MetricsTypes", "ChestsOpenTime");
    type->Add("id", &ChestsOpenTime::id)
        .Add("open_time", &ChestsOpenTime::open_time)
        .Add("item_id", &ChestsOpenTime::item_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<GenericChestsOpenTime>>(
        "MetricsTypes", "GenericChestsOpenTime");
    type->Add("id", &GenericChestsOpenTime::id)
        .Add("open_time", &GenericChestsOpenTime::open_time)
        .Add("item_id", &GenericChestsOpenTime::item_id)
        .Add("chest_id", &GenericChestsOpenTime::chest_id);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<CharactersPermanentHP>>(
        "MetricsTypes", "CharactersPermanentHP");
    type->Add("id", &CharactersPermanentHP::id).Add("hp", &CharactersPermanentHP::hp);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<SceneOpeningNumber>>("MetricsTypes",
                                                                           "SceneOpeningNumber");
    type->Add("id", &SceneOpeningNumber::id)
        .Add("scene_name", &SceneOpeningNumber::scene_name)
        .Add("openings", &SceneOpeningNumber::openings)
        .Add("date", &SceneOpeningNumber::date);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<SpecialOfferLog>>("MetricsTypes", "SpecialOfferLog");
    type->Add("id", &SpecialOfferLog::id)
        .Add("window_id", &SpecialOfferLog::window_id)
        .Add("date", &SpecialOfferLog::date)
        .Add("is_finished", &SpecialOfferLog::is_finished);
    registry.Register(std::move(type));
  }
}

}  // namespace MetricsTypes
