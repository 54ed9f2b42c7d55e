/*
 * Moves an object over a navigation mesh by keeping a Detour corridor between where it stands and
 * where it is going. SetDestination only records a target and marks the path pending; the next
 * Walk has Plan turn it into a corridor, steers along the corridor's corners and writes the result
 * to the transform. Place must have succeeded before planning or steering, because both need mesh_
 * and the corridor's position.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <limits>

#include <DetourPathCorridor.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshDetour.h"
#include "engine/navigation/Navigation.h"

namespace engine {

namespace {

constexpr int kMaxCorridor = 512;
constexpr int kMaxCorners = 8;
// Slack for rounding: with a stopping distance of 0, the summed leg lengths may never come out at
// exactly 0.
constexpr float kArrival = 1e-3f;
// A transform further than this from where the agent left it was moved by
// something else: the agent takes the new place.
constexpr float kMovedAside = 1e-3f;

glm::vec3 FromDetour(const float* p) {
  return {p[0], p[1], p[2]};
}

}  // namespace

// The polygons the agent walks through, toward the end of its path.
struct NavMeshAgent::Corridor : dtPathCorridor {
  Corridor() { init(kMaxCorridor); }
};

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<Corridor>()) {}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      stoppingDistance_(other.stoppingDistance_),
      stopped_(other.stopped_),
      updateRotation_(other.updateRotation_),
      corridor_(std::make_unique<Corridor>()) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float speed) {
  // std::max(NaN, 0.0f) returns the NaN, so it has to be turned away first.
  if (std::isnan(speed)) return;
  speed_ = std::max(speed, 0.0f);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
  if (std::isnan(distance)) return;
  stoppingDistance_ = std::max(distance, 0.0f);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) velocity_ = Vector3(0.0f);
}

float NavMeshAgent::remainingDistance() const {
  if (pathPending_) return std::numeric_limits<float>::infinity();
  return hasPath_ ? remaining_ : 0.0f;
}

void NavMeshAgent::Awake() {
  Navigation::Of(world()).Register(*this);
}

void NavMeshAgent::OnEnable() {
  Place(Navigation::Of(world()), transform()->position());
}

void NavMeshAgent::OnDisable() {
  onMesh_ = false;
  hasPath_ = false;
  pathPending_ = false;
  velocity_ = Vector3(0.0f);
  mesh_.reset();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!isActiveAndEnabled() || !onMesh_) {
    world().log().Error("SetDestination: agent " + name() +
                        " is not active or stands on no navigation mesh");
    return false;
  }
  if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
    return false;
  }
  destination_ = target;
  pathPending_ = true;
  return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!isActiveAndEnabled()) return false;
  // The path is dropped even when no mesh is found near the position; the transform then stays
  // where it was.
  ResetPath();
  return Place(Navigation::Of(world()), position);
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  pathPending_ = false;
  remaining_ = 0.0f;
  velocity_ = Vector3(0.0f);
}

bool NavMeshAgent::Place(Navigation& navigation, const Vector3& position) {
  onMesh_ = false;
  mesh_ = navigation.MeshAt(position, gameObject()->scene());
  // Read after MeshAt, which may build a mesh and raise the generation; an earlier value would
  // make the next Walk place the agent again.
  meshGeneration_ = navigation.generation();
  if (!mesh_) return false;
  glm::vec3 nearest;
  NavPolyRef polygon = mesh_->FindNearestPolygon(position, mesh_->placementExtents(), &nearest);
  if (!polygon) {
    mesh_.reset();
    return false;
  }
  corridor_->reset(polygon, &nearest.x);
  transform()->SetPosition(nearest);
  // Read back rather than copied from nearest, so that Walk does not take rounding inside the
  // transform for a move by something else.
  placedAt_ = transform()->position();
  onMesh_ = true;
  return true;
}

void NavMeshAgent::Plan() {
  pathPending_ = false;
  NavPath path = mesh_->CalculatePath(FromDetour(corridor_->getPos()), destination_);
  pathStatus_ = path.status;
  if (path.status == NavPathStatus::Invalid || path.polygons.empty()) {
    hasPath_ = false;
    remaining_ = 0.0f;
    return;
  }
  glm::vec3 start = FromDetour(corridor_->getPos());
  // setCorridor sets only the target and the polygons, so reset first ties the position to the
  // path's first polygon. The target is path.end, not destination_, which a Partial path does not
  // reach.
  corridor_->reset(path.polygons.front(), &start.x);
  corridor_->setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
  hasPath_ = true;
  remaining_ = 0.0f;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    remaining_ += glm::distance(path.corners[i - 1], path.corners[i]);
  }
  if (remaining_ <= stoppingDistance_ + kArrival) Arrive();
}

void NavMeshAgent::Arrive() {
  hasPath_ = false;
  remaining_ = 0.0f;
  velocity_ = Vector3(0.0f);
}

void NavMeshAgent::Walk(Navigation& navigation, float dt) {
  Vector3 position = transform()->position();
  if (onMesh_ && (meshGeneration_ != navigation.generation() ||
                  glm::distance(position, placedAt_) > kMovedAside)) {
    // The mesh was rebuilt, or someone moved the object: stand anew and
    // plan again toward the same destination.
    bool hadPath = hasPath_ || pathPending_;
    Place(navigation, position);
    // Place cut the corridor down to one polygon, so the old path is gone; Plan makes a new one
    // further down in this call.
    if (onMesh_ && hadPath) pathPending_ = true;
  }
  if (!onMesh_) {
    velocity_ = Vector3(0.0f);
    if (!Place(navigation, position)) return;
  }
  if (pathPending_) Plan();
  // Written as !(dt > 0) so that NaN stops here too; the velocity below divides by dt.
  if (!hasPath_ || stopped_ || speed_ <= 0.0f || !(dt > 0.0f)) {
    velocity_ = Vector3(0.0f);
    return;
  }

  const NavMeshDetour& detour = mesh_->detour();
  float corners[3 * kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int count =
      corridor_->findCorners(corners, flags, refs, kMaxCorners, detour.query, &detour.filter);
  glm::vec3 from = FromDetour(corridor_->getPos());
  float remaining = 0.0f;
  glm::vec3 previous = from;
  for (int i = 0; i < count; ++i) {
    glm::vec3 corner = FromDetour(&corners[3 * i]);
    remaining += glm::distance(previous, corner);
    previous = corner;
  }
  // Only the first few corners are looked at: unless the last of them is the
  // path's end, the path goes on past them and the walk is not near its end.
  const bool seesEnd = count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
  // findCorners leaves out leading corners the agent practically stands on, so finding none at all
  // also counts as arrival.
  if (count == 0 || (seesEnd && remaining <= stoppingDistance_ + kArrival)) {
    Arrive();
    return;
  }
  // With speed 3.5 and dt 0.02 the step is 0.07; if the end is 0.5 away and the stopping distance
  // is 0.45, it is cut to 0.05.
  float budget = seesEnd ? std::min(speed_ * dt, remaining - stoppingDistance_) : speed_ * dt;
  float moved = budget;
  glm::vec3 target = from;
  for (int i = 0; i < count && budget > 0.0f; ++i) {
    glm::vec3 corner = FromDetour(&corners[3 * i]);
    float leg = glm::distance(target, corner);
    if (leg <= budget) {
      target = corner;
      budget -= leg;
    } else {
      target += (corner - target) * (budget / leg);
      budget = 0.0f;
    }
  }
  moved -= budget;  // what the corners in view left unused
  // The corridor keeps the move on the mesh and may end short of target, so position and velocity
  // are taken from where it really got to.
  corridor_->movePosition(&target.x, detour.query, &detour.filter);
  glm::vec3 now = FromDetour(corridor_->getPos());
  velocity_ = (now - from) / dt;
  transform()->SetPosition(now);
  placedAt_ = transform()->position();
  glm::vec3 flat(velocity_.x, 0.0f, velocity_.z);
  if (updateRotation_ && glm::dot(flat, flat) > 1e-8f) {
    transform()->SetRotation(LookRotation(flat, kUp));
  }
  if (seesEnd) {
    remaining_ = remaining - moved;
    if (remaining_ <= stoppingDistance_ + kArrival) Arrive();
  } else {
    // Beyond the corners in view, go on from the length the plan measured.
    remaining_ = std::max(remaining_, remaining) - moved;
  }
}

}  // namespace engine
