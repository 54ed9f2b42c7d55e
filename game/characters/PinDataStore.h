#pragma once

// PinDataStore: what the HUD's minimap needs to pin an object (Odin, of the
// HUD, places the pins): the icon name, a sprite of the folder "targets"
// (empty: no pin for a loot object or a waypoint), the kind of pin, and the
// pin object once the HUD made it. Enemy and chest templates carry one, loot
// objects get their icon in the scene, and the item factory writes the
// waypoints' stores. Destroying the store destroys its pin.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PinDataStore final : public engine::Behaviour {
  ENGINE_CLONEABLE(PinDataStore)

 public:
  // The target type a building's waypoint pin carries.
  static constexpr int kBuildingType = 999;

  PinDataStore() = default;

  std::string pinType;
  // 0 an enemy, chest or loot object; 11, 12 or 33 the type of a story
  // target; kBuildingType a building.
  int targetType = 0;
  engine::Ref<engine::GameObject> pin;

  // Pins of targets 1, 11 and 12 stay on the minimap's rim at any distance.
  static bool IsEdgeType(int targetType) {
    return targetType == 1 || targetType == 11 || targetType == 12;
  }

  // Destroys the pin, if any.
  void RemovePin();

  void OnDestroy() override;

 protected:
  // A copy makes its own pin.
  PinDataStore(const PinDataStore& other)
      : Behaviour(other), pinType(other.pinType), targetType(other.targetType) {}
};
