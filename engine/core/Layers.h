// Layers: the world's 32 named layers. Physics masks and lookups use the
// numbers; game code names them ("Enemy", "Player", ...).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // "" for an unnamed or out-of-range layer.
  std::string LayerToName(int layer) const;
  // Names layer `layer` (0..31); false when out of range or name empty.
  bool Define(int layer, std::string name);
  // Names `name` on the first free layer from 8 on, or returns its layer when named.
  int Ensure(std::string_view name);
  // Mask of the named layers; unknown names add nothing.
  std::uint32_t Mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
