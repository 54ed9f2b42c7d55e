#pragma once

#include "engine/core/Component.h"

namespace engine {

// What the navigation mesh of a scene makes of a collider: nothing, ground to
// walk on, or a solid to keep out of.
enum class NavMeshRole { None, Walkable, Obstacle };

// Marks the colliders of its object for the navigation mesh of their scene:
// every enabled collider of the object, while the object is active, counts
// with this role when the mesh is built. Objects without one are left out.
class NavMeshArea : public Component {
  ENGINE_CLONEABLE(NavMeshArea)

 public:
  NavMeshArea() = default;

  NavMeshRole role = NavMeshRole::None;

 protected:
  NavMeshArea(const NavMeshArea& other) : Component(other), role(other.role) {}
};

}  // namespace engine
