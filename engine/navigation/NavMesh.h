#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct NavMeshDetour;

// Recast's polygon references are 32-bit in the library we build against.
using NavPolyRef = std::uint32_t;

// The agent the mesh is built for, and the resolution of the build.
struct NavMeshSettings {
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float maxSlopeDegrees = 45.0f;
  float minRegionSize = 2.0f;     // cells per side; smaller islands are dropped
  float mergeRegionSize = 20.0f;  // cells per side
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
};

// A solid that agents must keep out of: its outline seen from above (convex,
// either winding) between two heights.
struct NavObstacle {
  std::vector<glm::vec3> outline;
  float minY = 0.0f;
  float maxY = 0.0f;
};

// The geometry a mesh is built from, in world space.
struct NavMeshSource {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
  std::vector<bool> walkable;          // one per triangle: ground (true) or solid (false)
  std::vector<NavObstacle> obstacles;

  // Adds triangles; indices refer to `vertices` of this call.
  void AddTriangles(const std::vector<glm::vec3>& vertices,
                    const std::vector<std::uint32_t>& indices, bool isWalkable);
  // A box given by its centre, rotation and full size; a solid box is also
  // kept out of as an obstacle.
  void AddBox(glm::vec3 center, const glm::mat3& rotation, glm::vec3 size, bool isWalkable);
  // The convex outline (from above) of a set of points, kept out of.
  void AddObstacle(const std::vector<glm::vec3>& points);
  bool empty() const { return indices.empty(); }
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;
  // The polygons walked through, for an agent's corridor.
  std::vector<NavPolyRef> polygons;
  glm::vec3 end{0.0f, 0.0f, 0.0f};
};

// A navigation mesh built with Recast into one Detour tile, with the queries
// the agents and the game use. Polygons get the walk flag, so every built
// polygon can be reached by the mesh's filter. Detour's own objects stay
// inside navigation (see NavMeshDetour.h).
class NavMesh {
 public:
  // Builds from the source; a source with no walkable ground gives an empty mesh.
  static std::shared_ptr<NavMesh> Build(const NavMeshSource& source,
                                        const NavMeshSettings& settings = {});
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  bool empty() const { return polygonCount_ == 0; }
  int polygonCount() const { return polygonCount_; }
  const NavMeshSettings& settings() const { return settings_; }

  // The nearest point of the mesh within `maxDistance` of `point`.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) const;
  // The polygon under or nearest to `point` inside the box of half size
  // `halfExtents`; 0 when none (a successful query may still find none).
  NavPolyRef FindNearestPolygon(glm::vec3 point, glm::vec3 halfExtents,
                                glm::vec3* nearest = nullptr) const;
  // A path between two points, each first moved to the mesh. A target that
  // cannot be reached gives the path to the nearest reachable point (Partial).
  NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;
  // The height of the mesh under a point of a polygon, or the point's own
  // height when it cannot be found.
  float HeightAt(NavPolyRef polygon, glm::vec3 point) const;

  // How far from the mesh an agent may stand and still be placed on it.
  glm::vec3 placementExtents() const;
  // For the agents that steer along a corridor; opened by NavMeshDetour.h.
  const NavMeshDetour& detour() const { return *detour_; }

 private:
  NavMesh();
  NavMeshSettings settings_;
  std::unique_ptr<NavMeshDetour> detour_;
  int polygonCount_ = 0;
};

}  // namespace engine
