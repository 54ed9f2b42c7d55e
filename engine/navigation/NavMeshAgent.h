#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class Navigation;

// Walks its object over the navigation mesh toward a destination at its
// speed, turning the object along its velocity unless told not to. A path is
// planned in the frame's navigation step after SetDestination (pending
// until then); arriving within the stopping distance clears the path. A
// stopped agent keeps its path and destination and stands still.
class NavMeshAgent : public Behaviour {
  ENGINE_CLONEABLE(NavMeshAgent)

 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  // Negative speeds count as 0; values that are not numbers are ignored.
  void SetSpeed(float speed);
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

  // Asks for a path to `target`. False (and an error in the log) when the
  // agent is not active and enabled or not on a mesh.
  bool SetDestination(const Vector3& target);
  // The last destination asked for.
  const Vector3& destination() const { return destination_; }
  // Where it moved in the last frame, per second; zero while standing.
  const Vector3& velocity() const { return velocity_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  NavPathStatus pathStatus() const { return pathStatus_; }
  // Along the path to its end; infinite while the path is pending, 0 without one.
  float remainingDistance() const;
  bool isOnNavMesh() const { return onMesh_; }

  // Moves the agent to the mesh point nearest `position`, dropping its path.
  bool Warp(const Vector3& position);
  // Drops the path; the agent stands where it is.
  void ResetPath();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The frame's walk (called by Navigation).
  void Walk(Navigation& navigation, float dt);

 protected:
  NavMeshAgent(const NavMeshAgent& other);

 private:
  struct Corridor;
  bool Place(Navigation& navigation, const Vector3& position);
  void Plan();
  void Arrive();

  float speed_ = 3.5f;
  float stoppingDistance_ = 0.0f;
  bool stopped_ = false;
  bool updateRotation_ = true;
  Vector3 destination_{0.0f, 0.0f, 0.0f};
  Vector3 velocity_{0.0f, 0.0f, 0.0f};
  bool hasPath_ = false;
  bool pathPending_ = false;
  NavPathStatus pathStatus_ = NavPathStatus::Invalid;
  float remaining_ = 0.0f;
  bool onMesh_ = false;
  Vector3 placedAt_{0.0f, 0.0f, 0.0f};
  std::shared_ptr<NavMesh> mesh_;
  std::uint64_t meshGeneration_ = 0;
  std::unique_ptr<Corridor> corridor_;
};

}  // namespace engine
