#pragma once

// Text tables of the localisation database. Every table has the columns of
// LocalizedType; `Generic` adds the text `key` it is looked up by, as its
// first column.

#include <string>
#include <tuple>

#include "engine/sql/RecordField.h"
#include "game/data/LocalizedType.h"

namespace L10nTypes {

class Generic : public LocalizedType {
 public:
  std::string key;

  static auto RecordFields() {
    return std::tuple_cat(std::make_tuple(engine::RecordField{"key", &Generic::key}),
                          LocalizedType::RecordFields());
  }
};

class Popups : public LocalizedType {};

class Characters : public LocalizedType {};

class Targets : public LocalizedType {};

class TargetsComplite : public LocalizedType {};

class Locations : public LocalizedType {};

class LoaderMain : public LocalizedType {};

class LoaderMini : public LocalizedType {};

class Equipment : public LocalizedType {};

class Equipment_description : public LocalizedType {};

class EnemiesTypes : public LocalizedType {};

class Chapters : public LocalizedType {};

class Buildings : public LocalizedType {};

// Registers the types above, in this order, under "L10nTypes".
void RegisterTypes();

}  // namespace L10nTypes
