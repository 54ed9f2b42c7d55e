/*
 * Keeps a fixed table of layer names, where an empty string marks a free slot, and turns names
 * into numbers and bit masks by linear search.
 */
#include "engine/core/Layers.h"

namespace engine {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) const {
  return layer >= 0 && layer < kCount ? names_[layer] : std::string();
}

bool Layers::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kCount || name.empty()) return false;
  names_[layer] = std::move(name);
  return true;
}

int Layers::Ensure(std::string_view name) {
  int existing = NameToLayer(name);
  // An empty name has to stop here with -1; the loop below would store it and the slot would still
  // count as free.
  if (existing >= 0 || name.empty()) return existing;
  for (int i = 8; i < kCount; ++i)
    if (names_[i].empty()) {
      names_[i] = std::string(name);
      return i;
    }
  return -1;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  // An unknown name gives -1, for which Bit returns 0. Names found on layers 0 and 5 give 1 | 32 =
  // 33.
  for (std::string_view name : names) mask |= Bit(NameToLayer(name));
  return mask;
}

}  // namespace engine
