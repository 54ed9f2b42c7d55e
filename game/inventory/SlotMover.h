#pragma once

// SlotMover: the drag highlight frame ("Slot Mover") of an item window. When
// a drag starts the item cell puts it on the start slot and feeds it the
// finger's position; the frame trails the finger smoothly for up to 60 units
// and then goes back to the start slot, where it stays until the drag ends.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SlotMover : public engine::Behaviour {
  ENGINE_CLONEABLE(SlotMover)

 public:
  // How far the frame may trail the finger from the start point.
  static constexpr float kTrailLimit = 60.0f;

  SlotMover() = default;

  // Not used.
  engine::Ref<engine::Transform> targetParent;
  // The world point the frame moves to (0 on an axis: no goal there).
  float targetX = 0.0f;
  float targetY = 0.0f;
  // The point the drag started at.
  float startX = 0.0f;
  float startY = 0.0f;
  // The frame stays at the start point; the cell stops feeding it.
  bool lockTarget = false;
  // Smoothing state.
  engine::Vector3 buttonVelocity{0.0f, 0.0f, 0.0f};
  float smoothTime = 0.2f;

  // Puts the frame on a start point, unlocked, with its goal there.
  void StartAt(const engine::Vector3& point);

  void Update() override;

 protected:
  SlotMover(const SlotMover& other) = default;
};
