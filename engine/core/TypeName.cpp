/*
 * Turns a compiler type name into its bare class name, falling back to the raw name if demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
  // Drop template arguments, then namespaces and enclosing classes.
  std::size_t angle = full.find('<');
  // Arguments must go first, or the last "::" could lie inside them: a::Box<b::C> becomes a::Box,
  // then Box.
  if (angle != std::string::npos) full.erase(angle);
  std::size_t colon = full.rfind("::");
  if (colon != std::string::npos) full.erase(0, colon + 2);
  return full;
}

}  // namespace engine
