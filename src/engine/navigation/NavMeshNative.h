#pragma once

#include "engine/navigation/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The navigation library's own mesh and query behind a NavMesh, for code of this folder that
/// drives the library directly. Both pointers change when the mesh is rebuilt on a new grid.
struct NavMesh::Native {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
};

}  // namespace engine
