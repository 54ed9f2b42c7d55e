#include "game/data/L10nTypes.h"

#include <memory>

#include "engine/sql/RecordRegistry.h"

namespace L10nTypes {

namespace {

template <class T>
void AddLanguages(engine::RecordTypeOf<T>& type) {
  type.Add("id", &T::id);
  for (const auto& language : LocalizedType::Languages()) type.Add(language.name, language.text);
}

}  // namespace

void RegisterTypes() {
  auto& registry = engine::RecordRegistry::Global();
  {
    auto type = std::make_unique<engine::RecordTypeOf<Generic>>("L10nTypes", "Generic");
    // Its own column comes before the inherited ones.
    type->Add("key", &Generic::key);
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Popups>>("L10nTypes", "Popups");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Characters>>("L10nTypes", "Characters");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Targets>>("L10nTypes", "Targets");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type =
        std::make_unique<engine::RecordTypeOf<TargetsComplite>>("L10nTypes", "TargetsComplite");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Locations>>("L10nTypes", "Locations");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<LoaderMain>>("L10nTypes", "LoaderMain");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<LoaderMini>>("L10nTypes", "LoaderMini");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Equipment>>("L10nTypes", "Equipment");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Equipment_description>>(
        "L10nTypes", "Equipment_description");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<EnemiesTypes>>("L10nTypes", "EnemiesTypes");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Chapters>>("L10nTypes", "Chapters");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
  {
    auto type = std::make_unique<engine::RecordTypeOf<Buildings>>("L10nTypes", "Buildings");
    AddLanguages(*type);
    registry.Register(std::move(type));
  }
}

}  // namespace L10nTypes
