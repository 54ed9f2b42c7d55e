// The Detour objects behind a NavMesh, for the parts of navigation that
// steer along them (and for a benchmark that measures Detour called
// directly). Only navigation can include this header: Detour's headers are
// reachable from nowhere else, so Detour stays behind NavMesh.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

struct NavMeshDetour {
  NavMeshDetour() = default;
  ~NavMeshDetour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  NavMeshDetour(const NavMeshDetour&) = delete;
  NavMeshDetour& operator=(const NavMeshDetour&) = delete;

  // Both null while the mesh is empty.
  dtNavMesh* mesh = nullptr;
  // Detour's queries keep search state, so they are not const even when
  // they only read the mesh.
  dtNavMeshQuery* query = nullptr;
  // Lets through every polygon built as walkable.
  dtQueryFilter filter;
};

}  // namespace engine
