#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;
class Scene;
class World;

// The navigation of one World: a mesh per loaded scene, built from the
// scene's active colliders marked (by a NavMeshArea on their object) as
// walkable ground or obstacles, the
// queries over those meshes, and the per-frame walk of the agents (after
// the routines of the frame, before the late steps).
//
// A scene's mesh is built the first time an agent or a query needs it; call
// Build(scene) again after changing the scene's marked colliders. Agents on
// a rebuilt mesh place themselves anew and re-plan their paths.
class Navigation {
 public:
  explicit Navigation(World& world);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  static Navigation& Of(World& world);

  // Used by later builds.
  NavMeshSettings settings;

  // Builds the scene's mesh now, replacing the one it had.
  std::shared_ptr<NavMesh> Build(Scene& scene);
  // The scene's mesh, built on first use.
  std::shared_ptr<NavMesh> MeshOf(Scene& scene);
  // The mesh an agent at `point` stands on: the preferred scene's mesh when
  // it has ground near the point, else the first loaded scene's that has.
  std::shared_ptr<NavMesh> MeshAt(const Vector3& point, Scene* preferred);
  // Counts builds, so agents can tell that their mesh was replaced.
  std::uint64_t generation() const { return generation_; }

  // The nearest point of any mesh within `maxDistance`.
  bool SamplePosition(const Vector3& point, Vector3* hit, float maxDistance);
  // A path over the mesh under `from`.
  NavPath CalculatePath(const Vector3& from, const Vector3& to);

  // Walks every agent by `dt` seconds; the world runs it once a frame.
  void Update(float dt);
  void Register(NavMeshAgent& agent);

 private:
  struct SceneMesh {
    int scene = 0;
    std::shared_ptr<NavMesh> mesh;
  };
  void DropUnloaded();

  World& world_;
  std::vector<SceneMesh> meshes_;
  std::vector<Ref<NavMeshAgent>> agents_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
