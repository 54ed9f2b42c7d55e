/*
 * Turns triangles into a walkable polygon mesh with Recast, loads it into Detour, and answers
 * nearest-point, height and path queries on it. A NavMeshSource collects triangles, one walkable
 * flag for each, and the outlines of solid obstacles; NavMesh::Build runs them through the Recast
 * stages, each of which needs the result of the one before. Build returns an object at every exit,
 * but the Detour mesh and query are stored only at the end, so after an early exit the query
 * pointer is null and the lookups find nothing. CalculatePath snaps both ends to polygons, finds a
 * chain of polygons between them and reduces it to corner points.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavMeshDetour.h"

namespace engine {

namespace {

// Sizes the buffers in CalculatePath. A polygon chain cut off at this length does not end at the
// target's polygon, so the path is reported as partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxGridCells = 4000;  // per side; coarser cells beyond
// Build sets this bit on walkable polygons and the constructor makes the query filter require it;
// the two must agree.
constexpr unsigned short kWalkFlag = 1;

// Owns one Recast build's intermediate data.
struct RecastBuild {
  rcContext context{false};
  // The pointers start as null so that the destructor can run after a return at any stage of
  // Build.
  rcHeightfield* heightfield = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polygons = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastBuild() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the points
// are in line. For (0,0), (1,0), (1,1) it is 1.
float Cross2(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

void NavMeshSource::AddTriangles(const std::vector<glm::vec3>& newVertices,
                                 const std::vector<std::uint32_t>& newIndices, bool isWalkable) {
  // New indices count from the start of newVertices, so they are shifted by the vertices already
  // stored: with 8 present, index 2 becomes 10.
  auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
  // An incomplete triple at the end is ignored, and a triple that points outside newVertices is
  // skipped whole.
  for (std::size_t i = 0; i + 2 < newIndices.size(); i += 3) {
    std::uint32_t a = newIndices[i], b = newIndices[i + 1], c = newIndices[i + 2];
    if (a >= newVertices.size() || b >= newVertices.size() || c >= newVertices.size()) continue;
    indices.insert(indices.end(), {base + a, base + b, base + c});
    // Pushed together with the three indices, so that walkable[t] belongs to indices 3t to 3t + 2,
    // as Build assumes.
    walkable.push_back(isWalkable);
  }
}

void NavMeshSource::AddBox(glm::vec3 center, const glm::mat3& rotation, glm::vec3 size,
                           bool isWalkable) {
  glm::vec3 half = glm::abs(size) * 0.5f;
  std::vector<glm::vec3> corners;
  // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 5 is (+x, -y, +z). The face
  // table below depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                    (i & 4) ? half.z : -half.z);
    corners.push_back(center + rotation * local);
  }
  static const std::vector<std::uint32_t> kFaces = {
      0, 1, 3, 0, 3, 2,  // -z
      4, 6, 7, 4, 7, 5,  // +z
      0, 2, 6, 0, 6, 4,  // -x
      1, 5, 7, 1, 7, 3,  // +x
      0, 4, 5, 0, 5, 1,  // -y
      2, 3, 7, 2, 7, 6,  // +y
  };
  AddTriangles(corners, kFaces, isWalkable);
  if (!isWalkable) AddObstacle(corners);
}

// Stores the points as an upright prism: their convex hull seen from above, between their lowest
// and highest y. A tilted or concave shape therefore blocks more than its own volume.
void NavMeshSource::AddObstacle(const std::vector<glm::vec3>& points) {
  if (points.empty()) return;
  NavObstacle obstacle;
  obstacle.minY = std::numeric_limits<float>::max();
  obstacle.maxY = std::numeric_limits<float>::lowest();
  std::vector<glm::vec2> flat;
  for (glm::vec3 p : points) {
    flat.emplace_back(p.x, p.z);
    obstacle.minY = std::min(obstacle.minY, p.y);
    obstacle.maxY = std::max(obstacle.maxY, p.y);
  }
  // The hull pass needs the points ordered by x and then z, which is held in y here. Sorting also
  // puts duplicates side by side for unique.
  std::sort(flat.begin(), flat.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  flat.erase(std::unique(flat.begin(), flat.end()), flat.end());
  // Convex outline by the monotone chain.
  std::vector<glm::vec2> hull(2 * flat.size());
  std::size_t k = 0;
  for (glm::vec2 p : flat) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The way back adds the other half of the hull, starting at the second-last point because the
  // last one is already in. The lower bound keeps this pass from removing points of the first
  // half.
  for (std::size_t i = flat.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], flat[i]) <= 0) --k;
    hull[k++] = flat[i];
  }
  // The second pass ends on the starting point again, so that repeat is dropped.
  if (k > 1) --k;
  hull.resize(k);
  // Fewer than three corners means that the points lie on one line or spot seen from above, which
  // encloses no area.
  if (hull.size() < 3) return;
  for (glm::vec2 p : hull) obstacle.outline.emplace_back(p.x, obstacle.minY, p.y);
  obstacles.push_back(std::move(obstacle));
}

std::shared_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source,
                                        const NavMeshSettings& settings) {
  std::shared_ptr<NavMesh> mesh(new NavMesh());
  mesh->settings_ = settings;
  bool anyWalkable =
      std::find(source.walkable.begin(), source.walkable.end(), true) != source.walkable.end();
  if (source.empty() || !anyWalkable) return mesh;

  rcConfig cfg{};
  // The minimum keeps the divisions by cs and ch below defined when a setting is zero or negative.
  cfg.cs = std::max(settings.cellSize, 0.01f);
  cfg.ch = std::max(settings.cellHeight, 0.01f);
  rcCalcBounds(&source.vertices[0].x, static_cast<int>(source.vertices.size()), cfg.bmin, cfg.bmax);
  float extentX = cfg.bmax[0] - cfg.bmin[0], extentZ = cfg.bmax[2] - cfg.bmin[2];
  float largest = std::max(extentX, extentZ);
  // An extent of 6000 at cell size 0.5 would need 12000 cells, so the cell size grows to 6000 /
  // 4000 = 1.5.
  if (largest / cfg.cs > kMaxGridCells) cfg.cs = largest / kMaxGridCells;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  cfg.walkableSlopeAngle = settings.maxSlopeDegrees;
  // Recast takes these limits in whole cells. Height and radius round up and climb rounds down, so
  // rounding never favours the agent: with ch 0.2, a height of 1.9 gives 10 cells and a climb of
  // 0.5 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = settings.maxSimplificationError;
  // The region settings are side lengths in cells and Recast wants areas, so 8 becomes 64.
  cfg.minRegionArea = static_cast<int>(settings.minRegionSize * settings.minRegionSize);
  cfg.mergeRegionArea = static_cast<int>(settings.mergeRegionSize * settings.mergeRegionSize);
  cfg.maxVertsPerPoly = 6;
  // A distance of 0 turns off the extra height samples inside polygons.
  cfg.detailSampleDist =
      settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;

  RecastBuild build;
  rcContext* ctx = &build.context;
  build.heightfield = rcAllocHeightfield();
  if (!build.heightfield || !rcCreateHeightfield(ctx, *build.heightfield, cfg.width, cfg.height,
                                                 cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return mesh;

  // Ground steeper than the agent can climb counts as solid.
  float minUp = std::cos(glm::radians(settings.maxSlopeDegrees));
  std::size_t triangleCount = source.indices.size() / 3;
  // Triangles left at RC_NULL_AREA are still rasterised, so they block the space they fill without
  // being walkable.
  std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
  std::vector<int> triangles(source.indices.begin(), source.indices.end());
  for (std::size_t t = 0; t < triangleCount; ++t) {
    if (!source.walkable[t]) continue;
    glm::vec3 a = source.vertices[source.indices[3 * t]];
    glm::vec3 b = source.vertices[source.indices[3 * t + 1]];
    glm::vec3 c = source.vertices[source.indices[3 * t + 2]];
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // The normal's y divided by its length is the cosine of the slope, about 0.707 at 45 degrees.
    // abs makes the winding order irrelevant, and the length test leaves out triangles without
    // area, which have no normal.
    if (len > 0.0f && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
  }
  if (!rcRasterizeTriangles(ctx, &source.vertices[0].x, static_cast<int>(source.vertices.size()),
                            triangles.data(), areas.data(), static_cast<int>(triangleCount),
                            *build.heightfield, cfg.walkableClimb))
    return mesh;
  // Runs first because it can make low obstacles walkable; the two filters after it only take
  // walkability away, at ledges and where headroom is missing.
  rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *build.heightfield);
  rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *build.heightfield);
  rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *build.heightfield);

  build.compact = rcAllocCompactHeightfield();
  if (!build.compact || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                   *build.heightfield, *build.compact))
    return mesh;
  // Solids are only their surfaces to the rasteriser; clear their insides too.
  for (const NavObstacle& obstacle : source.obstacles) {
    std::vector<float> outline;
    for (glm::vec3 p : obstacle.outline) outline.insert(outline.end(), {p.x, p.y, p.z});
    // The height range is widened by one cell each way, so that surfaces rounded to cell heights
    // at the top or bottom of the solid are cleared too.
    rcMarkConvexPolyArea(ctx, outline.data(), static_cast<int>(obstacle.outline.size()),
                         obstacle.minY - cfg.ch, obstacle.maxY + cfg.ch, RC_NULL_AREA,
                         *build.compact);
  }
  // Pulls the walkable area back from its borders by the agent's radius, so that paths can treat
  // the agent as a point. It has to follow the obstacle marking for the margin to apply around
  // obstacles as well.
  if (!rcErodeWalkableArea(ctx, cfg.walkableRadius, *build.compact)) return mesh;
  // The region step reads this distance field, so it must be built first.
  if (!rcBuildDistanceField(ctx, *build.compact)) return mesh;
  if (!rcBuildRegions(ctx, *build.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return mesh;
  build.contours = rcAllocContourSet();
  if (!build.contours || !rcBuildContours(ctx, *build.compact, cfg.maxSimplificationError,
                                          cfg.maxEdgeLen, *build.contours))
    return mesh;
  build.polygons = rcAllocPolyMesh();
  if (!build.polygons ||
      !rcBuildPolyMesh(ctx, *build.contours, cfg.maxVertsPerPoly, *build.polygons))
    return mesh;
  build.detail = rcAllocPolyMeshDetail();
  if (!build.detail ||
      !rcBuildPolyMeshDetail(ctx, *build.polygons, *build.compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *build.detail))
    return mesh;
  rcPolyMesh& pm = *build.polygons;
  if (pm.npolys == 0) return mesh;
  // A polygon without flags is never walked by Detour's filter.
  for (int i = 0; i < pm.npolys; ++i) {
    pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = build.detail->meshes;
  params.detailVerts = build.detail->verts;
  params.detailVertsCount = build.detail->nverts;
  params.detailTris = build.detail->tris;
  params.detailTriCount = build.detail->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return mesh;

  dtNavMesh* nav = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. A failed init leaves it to
  // be freed here, while the query failure below frees only the mesh, which releases the data with
  // it.
  if (!nav || dtStatusFailed(nav->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(nav);
    return mesh;
  }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  if (!query || dtStatusFailed(query->init(nav, kMaxSearchNodes))) {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
    return mesh;
  }
  // Both pointers are set together, so the other methods need to test only the query.
  mesh->detour_->mesh = nav;
  mesh->detour_->query = query;
  mesh->polygonCount_ = pm.npolys;
  return mesh;
}

NavMesh::NavMesh() : detour_(std::make_unique<NavMeshDetour>()) {
  detour_->filter.setIncludeFlags(kWalkFlag);
}

NavMesh::~NavMesh() = default;

// Half sizes of the box in which CalculatePath looks for its ends. The mesh stops about one agent
// radius short of walls, and twice the radius plus a cell still reaches it from a point at the
// wall: radius 0.5 and cell size 0.2 give 1.2.
glm::vec3 NavMesh::placementExtents() const {
  float side = settings_.agentRadius * 2.0f + settings_.cellSize;
  return {side, settings_.agentHeight, side};
}

// Returns 0 when no polygon is found and then leaves *nearest untouched. The search box extends
// halfExtents to each side of the point.
NavPolyRef NavMesh::FindNearestPolygon(glm::vec3 point, glm::vec3 halfExtents,
                                       glm::vec3* nearest) const {
  dtNavMeshQuery* query = detour_->query;
  if (!query) return 0;
  // Detour turns coordinates into grid numbers: only finite ones are safe.
  if (!std::isfinite(point.x + point.y + point.z) ||
      !std::isfinite(halfExtents.x + halfExtents.y + halfExtents.z))
    return 0;
  dtPolyRef ref = 0;
  glm::vec3 found = point;
  dtStatus status =
      query->findNearestPoly(&point.x, &halfExtents.x, &detour_->filter, &ref, &found.x);
  // The query can succeed without finding anything.
  if (dtStatusFailed(status) || ref == 0) return 0;
  if (nearest) *nearest = found;
  return ref;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float maxDistance) const {
  // Written as a negated comparison so that a NaN distance is refused along with negative ones.
  if (!(maxDistance >= 0.0f) || !std::isfinite(point.x + point.y + point.z)) return std::nullopt;
  glm::vec3 nearest;
  // The cap turns an infinite distance into a finite box, which FindNearestPolygon requires.
  float reach = std::min(maxDistance, 1e5f);
  if (!FindNearestPolygon(point, glm::vec3(reach), &nearest)) return std::nullopt;
  // The search box is a cube whose corners lie about 1.73 times the reach away, so hits beyond the
  // true distance are dropped here.
  if (glm::distance(nearest, point) > maxDistance) return std::nullopt;
  return nearest;
}

float NavMesh::HeightAt(NavPolyRef polygon, glm::vec3 point) const {
  // Stays the result when there is no query or no polygon.
  float height = point.y;
  if (detour_->query && polygon) detour_->query->getPolyHeight(polygon, &point.x, &height);
  return height;
}

NavPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  NavPath path;
  dtNavMeshQuery* query = detour_->query;
  if (!query) return path;
  glm::vec3 start, end;
  NavPolyRef startRef = FindNearestPolygon(from, placementExtents(), &start);
  NavPolyRef endRef = FindNearestPolygon(to, placementExtents(), &end);
  // A start off the mesh has no wider second search, unlike the target; the path comes back
  // without corners.
  if (!startRef) return path;
  std::vector<dtPolyRef> polys(kMaxPathPolygons);
  int count = 0;
  // Stays true even if the wider search finds a polygon, so such a path is never reported as
  // complete.
  bool offMesh = endRef == 0;
  if (offMesh) {
    // A target off the mesh: head for the closest point of the mesh near it.
    endRef = FindNearestPolygon(to, glm::vec3(50.0f, 50.0f, 50.0f), &end);
    if (!endRef) return path;
  }
  const dtQueryFilter* filter = &detour_->filter;
  dtStatus status = query->findPath(startRef, endRef, &start.x, &end.x, filter, polys.data(),
                                    &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return path;
  // When the target cannot be reached, findPath succeeds with a chain to the nearest polygon it
  // got to, so only the last polygon tells whether the path arrives.
  bool partial = offMesh || polys[count - 1] != endRef;
  glm::vec3 target = end;
  if (polys[count - 1] != endRef) {
    // Moves the goal onto the last polygon reached, since the corner search below must end inside
    // the chain.
    query->closestPointOnPoly(polys[count - 1], &end.x, &target.x, nullptr);
  }
  std::vector<float> straight(3 * kMaxPathPolygons);
  std::vector<unsigned char> flags(kMaxPathPolygons);
  std::vector<dtPolyRef> refs(kMaxPathPolygons);
  int cornerCount = 0;
  status = query->findStraightPath(&start.x, &target.x, polys.data(), count, straight.data(),
                                   flags.data(), refs.data(), &cornerCount, kMaxPathPolygons);
  if (dtStatusFailed(status) || cornerCount == 0) return path;
  for (int i = 0; i < cornerCount; ++i) {
    path.corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  }
  path.polygons.assign(polys.begin(), polys.begin() + count);
  // The point the path really leads to, which can differ from the requested one.
  path.end = target;
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

}  // namespace engine
