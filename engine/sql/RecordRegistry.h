#pragma once

// The record types of the program, grouped by namespace ("DictTypes",
// "MetricsTypes", ...) and kept in the order they were registered, which is
// the order the types are declared in. A data store asks it which tables its
// schema must hold, and finds a type again from "Namespace.Table".

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/sql/RecordType.h"

namespace engine {

class RecordRegistry {
 public:
  // The registry of the whole program. Record types are facts of the code,
  // not state of a running game, so one registry serves every World.
  static RecordRegistry& Global();

  // Adds a fully described type at the end of its namespace:
  //   auto type = std::make_unique<RecordTypeOf<Item>>("Shop", "Item");
  //   type->Add("id", &Item::id).Add("name", &Item::name);
  //   RecordRegistry::Global().Register(std::move(type));
  // A second type with the same full name, or a second registration of the
  // same C++ class, is ignored and the first one is returned.
  const RecordType& Register(std::unique_ptr<RecordType> type);

  // Every type whose namespace equals `nameSpace` exactly, in declaration order.
  std::vector<const RecordType*> TypesInNamespace(std::string_view nameSpace) const;
  // The type of that full name ("DictTypes.Equipment"), or none.
  const RecordType* Find(std::string_view fullName) const;
  const RecordType* Find(std::string_view nameSpace, std::string_view name) const;
  // The type registered for a C++ class, or none.
  const RecordType* Find(std::type_index type) const;

  template <class T>
  const RecordTypeOf<T>* Of() const {
    return static_cast<const RecordTypeOf<T>*>(Find(std::type_index(typeid(T))));
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<RecordType>> types_;
  std::unordered_map<std::type_index, const RecordType*> byClass_;
};

}  // namespace engine
