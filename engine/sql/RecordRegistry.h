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
  static RecordRegistry& global();

  // Adds a fully described type at the end of its namespace. A second type
  // with the same full name, or a second registration of the same C++ class,
  // is ignored and the first one is returned.
  const RecordType& Register(std::unique_ptr<RecordType> type);
  // Adds the type of class T with the fields T::RecordFields() lists:
  //   RecordRegistry::global().Register<Item>("Shop", "Item");
  template <class T>
  const RecordType& Register(std::string nameSpace, std::string name) {
    return Register(RecordTypeOf<T>::Described(std::move(nameSpace), std::move(name)));
  }

  // Every type whose namespace equals `nameSpace` exactly, in declaration order.
  std::vector<const RecordType*> typesInNamespace(std::string_view nameSpace) const;
  // Every type whose table is named `name`, whatever its namespace.
  std::vector<const RecordType*> typesNamed(std::string_view name) const;
  // The type of that full name ("DictTypes.Equipment"), or none.
  const RecordType* Find(std::string_view fullName) const;
  const RecordType* Find(std::string_view nameSpace, std::string_view name) const;
  // The type registered for a C++ class, or none.
  const RecordType* Find(std::type_index type) const;

  template <class T>
  const RecordTypeOf<T>* Find() const {
    return static_cast<const RecordTypeOf<T>*>(Find(std::type_index(typeid(T))));
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<RecordType>> types_;
  std::unordered_map<std::type_index, const RecordType*> byClass_;
};

}  // namespace engine
