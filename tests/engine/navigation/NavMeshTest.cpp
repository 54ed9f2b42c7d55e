/*
 * Checks the navigation mesh on its own, without a world: boxes and triangles go into a source,
 * Build turns the source into a mesh, and path and position queries run on the result. Input that
 * yields no ground still gives a mesh object, an empty one whose queries fail.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

const glm::mat3 kNoTurn(1.0f);

// A 20 x 20 floor with a wall across the middle that leaves a gap at +z.
NavMeshSource FloorWithWall() {
  NavMeshSource source;
  // The last argument says whether the shape can be walked on; false makes it an obstacle.
  source.AddBox({0, -0.5f, 0}, kNoTurn, {20, 1, 20}, true);
  source.AddBox({0, 1.5f, -2}, kNoTurn, {1, 3, 16}, false);
  return source;
}

float PathLength(const NavPath& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    length += glm::distance(path.corners[i - 1], path.corners[i]);
  }
  return length;
}

TEST(NavMeshTest, PathGoesAroundTheWall) {
  auto mesh = NavMesh::Build(FloorWithWall());
  ASSERT_FALSE(mesh->empty());
  NavPath path = mesh->CalculatePath({-5, 0, -5}, {5, 0, -5});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5, 0.3f);
  EXPECT_NEAR(path.corners.back().x, 5, 0.3f);
  EXPECT_NEAR(path.corners.back().y, 0, 0.2f);
  // The straight distance is 10, so a length above 20 shows a real detour.
  EXPECT_GT(PathLength(path), 20.0f);
  // Every bend passes the wall's end, beyond z = 6, keeping the agent's radius.
  for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
    // The loop leaves out the first and last corner, which are the ends of the path at z = -5.
    EXPECT_GT(path.corners[i].z, 6.3f);
  }
}

TEST(NavMeshTest, UnreachableTargetGivesPartialPath) {
  NavMeshSource source = FloorWithWall();
  source.AddBox({40, -0.5f, 0}, kNoTurn, {6, 1, 6}, true);  // an island
  auto mesh = NavMesh::Build(source);
  // The floor ends at x = 10 and the island starts at x = 37. A partial path stops on the near
  // side of that break, which the check on the last corner confirms.
  NavPath path = mesh->CalculatePath({-5, 0, 0}, {40, 0, 0});
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(path.corners.back().x, 10.0f);
  // Far off any mesh: partial toward the nearest ground.
  EXPECT_EQ(mesh->CalculatePath({-5, 0, 0}, {9, 0, 30}).status, NavPathStatus::Partial);
  // A start off the mesh has no path at all.
  EXPECT_EQ(mesh->CalculatePath({-5, 0, 60}, {5, 0, 0}).status, NavPathStatus::Invalid);
}

TEST(NavMeshTest, SamplePositionFindsNearbyGroundOnly) {
  auto mesh = NavMesh::Build(FloorWithWall());
  auto above = mesh->SamplePosition({3, 1, 3}, 2.0f);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->y, 0.0f, 0.2f);
  EXPECT_NEAR(above->x, 3.0f, 0.01f);
  EXPECT_FALSE(mesh->SamplePosition({3, 10, 3}, 2.0f));
  // A negative reach or a coordinate that is not finite finds nothing, even over good ground.
  EXPECT_FALSE(mesh->SamplePosition({3, 1, 3}, -1.0f));
  EXPECT_FALSE(mesh->SamplePosition({NAN, 0, 0}, 5.0f));
  EXPECT_EQ(mesh->CalculatePath({INFINITY, 0, 0}, {3, 0, 3}).status, NavPathStatus::Invalid);
  // Polygon number 0 stands for none found.
  EXPECT_EQ(mesh->FindNearestPolygon({3, 0, 3}, {NAN, 1, 1}), 0u);
  // Nothing walkable inside the wall: the nearest ground is beside it.
  auto inWall = mesh->SamplePosition({0, 0, -2}, 3.0f);
  ASSERT_TRUE(inWall);
  // The wall's half width is 0.5, and the mesh also keeps the agent's radius away from it.
  EXPECT_GT(std::abs(inWall->x), 0.9f);
}

TEST(NavMeshTest, NoGroundGivesAnEmptyMesh) {
  NavMeshSource source;
  // An obstacle alone gives nothing to walk on, so it must behave just like an empty source.
  source.AddBox({0, 1, 0}, kNoTurn, {2, 2, 2}, false);
  for (const NavMeshSource& s : {NavMeshSource{}, source}) {
    auto mesh = NavMesh::Build(s);
    EXPECT_TRUE(mesh->empty());
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 10));
    EXPECT_EQ(mesh->CalculatePath({0, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
    EXPECT_EQ(mesh->FindNearestPolygon({0, 0, 0}, {5, 5, 5}), 0u);
  }
}

TEST(NavMeshTest, SteepGroundIsNotWalkable) {
  NavMeshSource source;
  // A 60-degree ramp only.
  source.AddTriangles({{0, 0, 0}, {10, 17.3f, 0}, {10, 17.3f, 10}, {0, 0, 10}}, {0, 1, 2, 0, 2, 3},
                      true);
  // The source does hold triangles marked walkable, so it is the slope, a rise of 17.3 over 10,
  // that empties the mesh.
  EXPECT_TRUE(NavMesh::Build(source)->empty());
}

TEST(NavMeshTest, BadTriangleIndicesAreSkipped) {
  NavMeshSource source;
  // The last triple names vertex 9 of only four. That triangle is dropped whole, which leaves 6 of
  // the 9 indices, and the mesh is still built.
  source.AddTriangles({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 9, 1},
                      true);
  EXPECT_EQ(source.indices.size(), 6u);
  EXPECT_FALSE(NavMesh::Build(source)->empty());
}

}  // namespace
}  // namespace engine
