#include "engine/sql/RecordRegistry.h"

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

const RecordType* RecordRegistry::Find(std::type_index type) const {
  std::lock_guard lock(mutex_);
  const auto found = byClass_.find(type);
  return found == byClass_.end() ? nullptr : found->second;
}

}  // namespace engine
