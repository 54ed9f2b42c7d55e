// Short type names of component kinds ("BuildingBar" for ::BuildingBar,
// "Transform" for engine::Transform), used by lookups and log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Demangled name without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
