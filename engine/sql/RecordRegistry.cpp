#include "engine/sql/RecordRegistry.h"

#include <array>
#include <cstdint>

namespace engine {

RecordRegistry& RecordRegistry::global() {
  static RecordRegistry registry;
  return registry;
}

const RecordType& RecordRegistry::Register(std::unique_ptr<RecordType> type) {
  std::lock_guard lock(mutex_);
  for (const auto& known : types_) {
    if (known->type() == type->type() ||
        (known->nameSpace() == type->nameSpace() && known->name() == type->name())) {
      return *known;
    }
  }
  types_.push_back(std::move(type));
  byClass_.emplace(types_.back()->type(), types_.back().get());
  return *types_.back();
}

std::vector<const RecordType*> RecordRegistry::typesInNamespace(std::string_view nameSpace) const {
  std::lock_guard lock(mutex_);
  std::vector<const RecordType*> result;
  for (const auto& type : types_) {
    if (type->nameSpace() == nameSpace) result.push_back(type.get());
  }
  return result;
}

std::vector<const RecordType*> RecordRegistry::typesNamed(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<const RecordType*> result;
  for (const auto& type : types_) {
    if (type->name() == name) result.push_back(type.get());
  }
  return result;
}

const RecordType* RecordRegistry::Find(std::string_view fullName) const {
  const auto dot = fullName.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  return Find(fullName.substr(0, dot), fullName.substr(dot + 1));
}

const RecordType* RecordRegistry::Find(std::string_view nameSpace, std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const auto& type : types_) {
    if (type->nameSpace() == nameSpace && type->name() == name) return type.get();
  }
  return nullptr;
}

namespace {

// The last types of the program's registry found per thread, by the address
// of their class's name: a data store asks for the type of a record class on
// every read, and the lookup below locks and hashes the name. The program's
// registry lives as long as the program and never forgets or changes the type
// of a class, so what it once found stays true.
struct FoundType {
  const char* className = nullptr;
  const RecordType* type = nullptr;
};
thread_local std::array<FoundType, 32> tFoundTypes;

}  // namespace

const RecordType* RecordRegistry::Find(std::type_index type) const {
  const bool program = this == &global();
  const char* className = type.name();
  FoundType& found =
      tFoundTypes[(reinterpret_cast<std::uintptr_t>(className) >> 3) % tFoundTypes.size()];
  if (program && found.className == className) return found.type;
  const RecordType* result = nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto entry = byClass_.find(type);
    if (entry != byClass_.end()) result = entry->second;
  }
  if (program && result) found = {className, result};
  return result;
}

}  // namespace engine
