/*
 * Keeps one navigation mesh per scene, built from the colliders that NavMeshArea marks, and walks
 * the registered agents once a frame. Queries go through MeshOf, which builds a scene's mesh on
 * first use, so even a lookup can be slow and can raise generation_. Agents compare that number
 * with the one they were placed under to learn that they must be placed again.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

namespace {

void AddCollider(NavMeshSource& source, const Collider& collider, NavMeshRole role) {
  bool walkable = role == NavMeshRole::Walkable;
  const Transform& t = *collider.transform();
  ShapeDesc shape = collider.Describe();
  Vector3 position = t.position();
  Quaternion rotation = t.rotation();
  if (shape.kind == ShapeKind::Box) {
    // The centre is scaled before it is rotated: (1, 0, 0) at scale 2 lies 2 units along the
    // object's own x axis. The abs keeps a mirrored, negative scale from giving a negative size.
    source.AddBox(position + rotation * (shape.center * shape.scale), glm::mat3_cast(rotation),
                  shape.size * glm::abs(shape.scale), walkable);
    return;
  }
  if (shape.kind == ShapeKind::Mesh) {
    if (!shape.mesh) return;
    std::vector<glm::vec3> vertices;
    vertices.reserve(shape.mesh->vertices.size());
    for (glm::vec3 v : shape.mesh->vertices) {
      vertices.push_back(position + rotation * ((v + shape.center) * shape.scale));
    }
    source.AddTriangles(vertices, shape.mesh->indices, walkable);
    // The obstacle is the convex outline of the whole mesh, so the hollow of an L-shaped solid is
    // kept out of as well.
    if (!walkable) source.AddObstacle(vertices);
    return;
  }
  // Round shapes count as their box.
  PhysicsBounds box = collider.bounds();
  source.AddBox(box.center(), glm::mat3(1.0f), box.size(), walkable);
}

}  // namespace

Navigation::Navigation(World& world) : world_(world) {
  // Looked up on each frame, so the hook never outlives the service.
  world_.AddSystem(FramePhase::AfterRoutines, [](World& w) {
    if (Navigation* navigation = w.FindService<Navigation>()) {
      navigation->Update(w.time().deltaTime());
    }
  });
}

Navigation::~Navigation() = default;

Navigation& Navigation::Of(World& world) {
  return world.GetService<Navigation>();
}

std::shared_ptr<NavMesh> Navigation::Build(Scene& scene) {
  DropUnloaded();
  NavMeshSource source;
  for (GameObject* root : scene.roots()) {
    root->ForEachDescendant(
        [&](GameObject& object) {
          if (!object.activeInHierarchy()) return;
          const NavMeshArea* area = object.GetComponent<NavMeshArea>();
          if (!area || area->role == NavMeshRole::None) return;
          for (Collider* collider : object.GetComponents<Collider>()) {
            if (collider->enabled()) AddCollider(source, *collider, area->role);
          }
        },
        true);
  }
  std::shared_ptr<NavMesh> mesh = NavMesh::Build(source, settings);
  // One count serves all scenes: rebuilding one mesh makes agents on the others be placed again
  // too.
  ++generation_;
  auto it = std::find_if(meshes_.begin(), meshes_.end(),
                         [&](const SceneMesh& m) { return m.scene == scene.handle(); });
  if (it != meshes_.end()) {
    it->mesh = mesh;
  } else {
    // An empty mesh is stored like any other, so MeshOf does not build again on each call for a
    // scene without ground.
    meshes_.push_back({scene.handle(), mesh});
  }
  return mesh;
}

// Later changes to colliders do not reach a stored mesh until Build is called again.
std::shared_ptr<NavMesh> Navigation::MeshOf(Scene& scene) {
  for (const SceneMesh& m : meshes_) {
    if (m.scene == scene.handle()) return m.mesh;
  }
  return Build(scene);
}

std::shared_ptr<NavMesh> Navigation::MeshAt(const Vector3& point, Scene* preferred) {
  auto covers = [&](const std::shared_ptr<NavMesh>& mesh) {
    return mesh && !mesh->empty() && mesh->FindNearestPolygon(point, mesh->placementExtents());
  };
  // The first mesh that covers the point wins, not the nearest one, so the preferred scene is
  // asked before the others.
  if (preferred && !preferred->IsKeepAlive()) {
    if (auto mesh = MeshOf(*preferred); covers(mesh)) return mesh;
  }
  for (const auto& scene : world_.scenes().allScenes()) {
    if (scene->IsKeepAlive() || !scene->IsLoaded()) continue;
    if (auto mesh = MeshOf(*scene); covers(mesh)) return mesh;
  }
  return nullptr;
}

void Navigation::DropUnloaded() {
  const auto& scenes = world_.scenes().allScenes();
  std::erase_if(meshes_, [&](const SceneMesh& m) {
    return std::none_of(scenes.begin(), scenes.end(),
                        [&](const auto& scene) { return scene->handle() == m.scene; });
  });
}

bool Navigation::SamplePosition(const Vector3& point, Vector3* hit, float maxDistance) {
  DropUnloaded();
  std::optional<glm::vec3> best;
  for (const auto& scene : world_.scenes().allScenes()) {
    if (scene->IsKeepAlive() || !scene->IsLoaded()) continue;
    auto found = MeshOf(*scene)->SamplePosition(point, maxDistance);
    if (found && (!best || glm::distance(*found, point) < glm::distance(*best, point))) {
      best = found;
    }
  }
  if (!best) return false;
  if (hit) *hit = *best;
  return true;
}

NavPath Navigation::CalculatePath(const Vector3& from, const Vector3& to) {
  DropUnloaded();
  // Only the mesh found at `from` is searched, so a path never crosses from one scene's mesh to
  // another's; with no mesh there the path is Invalid.
  std::shared_ptr<NavMesh> mesh = MeshAt(from, nullptr);
  return mesh ? mesh->CalculatePath(from, to) : NavPath{};
}

void Navigation::Register(NavMeshAgent& agent) {
  agents_.emplace_back(&agent);
}

void Navigation::Update(float dt) {
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& agent) { return !agent; });
  DropUnloaded();
  // Agents made during the walk start next frame.
  std::size_t count = agents_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, because an agent registered during Walk can make agents_ grow and move its elements.
    // An agent destroyed by an earlier walk is caught by the test below.
    Ref<NavMeshAgent> agent = agents_[i];
    if (!agent || !agent->isActiveAndEnabled()) continue;
    world_.Guard(agent.get(), "NavMeshAgent", [&] { agent->Walk(*this, dt); });
  }
}

}  // namespace engine
