/*
 * Builds a tiled navigation mesh from floor and obstacle shapes with Recast and answers
 * nearest-point, path and raycast queries on it through Detour. Input shapes are first prepared in
 * world space, then each tile is rasterised, has its obstacles cut out, is eroded, and is packed
 * and handed to the Detour mesh. A full build fixes the tile grid and remembers each shape's
 * revision and bounds; a later update compares against that record and redoes the tiles that
 * changed shapes touch, falling back to a full build when the grid no longer fits. Queries share
 * one Detour query object and filter, and give empty results until a mesh exists.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshNative.h"

namespace engine {
namespace {

// Capacity of the fixed buffers that receive a search's polygon corridor in FindPath and Raycast.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Size of the query's node pool, which limits how far one search can spread. FindPath sizes its
// list of reachable polygons by it too.
constexpr int kQueryNodes = 4096;
// Six is also the most Detour accepts per polygon, so raising this makes packing the tile fail.
constexpr int kVertsPerPoly = 6;
// Must not be zero: the default query filter skips polygons that have no flag set.
constexpr unsigned short kWalkFlag = 1;

// Saturates, and maps not-a-number to 0.
int ToInt(float value) {
  if (std::isnan(value)) return 0;
  // The limit is the largest float below 2^31. Casting a float outside the int range is undefined,
  // so both ends are cut off before the cast.
  if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483520.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// An axis-aligned box that starts inside out, so that the first point added becomes both corners.
// Adding an empty box changes nothing, and an empty box overlaps nothing.
struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  void Add(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  // One axis is enough, since adding a point sets all three together.
  bool Valid() const { return min.x <= max.x; }
  // Boxes that merely touch count as overlapping. Height is ignored because tiles divide the world
  // along x and z alone.
  bool OverlapsXZ(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z;
  }
};

// A floor ready for rasterising: world-space vertices and triangles wound so that up faces up.
struct PreparedFloor {
  std::vector<float> vertices;
  std::vector<int> triangles;
  Bounds bounds;
};

// An obstacle as the area it blocks: its outline seen from above and its height range.
struct PreparedObstacle {
  std::vector<float> outline;
  float bottom = 0.0f;
  float top = 0.0f;
  Bounds bounds;
};

// The whole input in world space, made once per build and read by each tile. `floorBounds` stays
// invalid when there is no floor, which BuildAll takes as nothing to build.
struct Prepared {
  std::vector<PreparedFloor> floors;
  std::vector<PreparedObstacle> obstacles;
  Bounds floorBounds;
};

// Sorts the points by x, then y, and walks them forwards for one half of the hull and backwards
// for the other, dropping points that do not turn left. Points on a straight edge are dropped too,
// so points all on one line give fewer than three corners, which callers must check for.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // The two walks together can briefly hold nearly twice the points, counting the start, which is
  // written again at the end.
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // `lower` keeps the backward walk from popping corners that the forward walk settled.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The last entry repeats the first point and is cut off.
  hull.resize(k - 1);
  return hull;
}

// Whole cells of the walkers' radius, rounded down: the floor's open edges get no more margin
// than that, and obstacles get the remainder on their outlines.
int ErosionCells(const NavSettings& settings) {
  // The small addend keeps a quotient that rounding left just under a whole number from losing a
  // cell: 2.9999 counts as 3. A radius of 0.35 with cells of 0.1 gives 3.
  return std::max(0, ToInt(std::floor(settings.agentRadius / settings.cellSize + 1.0e-3f)));
}

// The box of the shape as given, without the growth Prepare adds to obstacles. A shape with no
// vertices gives an empty box.
Bounds ShapeBounds(const NavMeshInput::Shape& shape) {
  Bounds bounds;
  for (const glm::vec3& corner : NavMeshInput::WorldVertices(shape)) bounds.Add(corner);
  return bounds;
}

// Turns each shape into what BuildTile needs: floors become upward-wound triangles, obstacles a
// grown convex outline with a height range. Concave obstacles therefore block their whole hull.
// Shapes without vertices, and obstacles with no area seen from above, are left out.
Prepared Prepare(const NavMeshInput& input) {
  Prepared prepared;
  for (const auto& [id, shape] : input.Shapes()) {
    std::vector<glm::vec3> world = NavMeshInput::WorldVertices(shape);
    if (world.empty()) continue;
    if (shape.kind == NavMeshInput::Kind::Floor) {
      PreparedFloor floor;
      for (const glm::vec3& v : world) {
        floor.vertices.insert(floor.vertices.end(), {v.x, v.y, v.z});
        floor.bounds.Add(v);
      }
      // A mirroring matrix turns the winding round, and with it the faces' normals.
      bool mirrored = glm::determinant(glm::mat3(shape.world)) < 0.0f;
      for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        int a = static_cast<int>(shape.indices[i]);
        int b = static_cast<int>(shape.indices[i + 1]);
        int c = static_cast<int>(shape.indices[i + 2]);
        if (mirrored) std::swap(b, c);
        // Faces turned downwards are never stood on; leaving them out halves the rasterising of boxes.
        glm::vec3 normal =
            glm::cross(world[static_cast<std::size_t>(b)] - world[static_cast<std::size_t>(a)],
                       world[static_cast<std::size_t>(c)] - world[static_cast<std::size_t>(a)]);
        // Vertical faces have a normal.y of 0 and stay in. The slope test later leaves them
        // unwalkable, but they are still rasterised as solid.
        if (normal.y < 0.0f) continue;
        floor.triangles.insert(floor.triangles.end(), {a, b, c});
      }
      prepared.floorBounds.Add(floor.bounds);
      prepared.floors.push_back(std::move(floor));
    } else {
      PreparedObstacle obstacle;
      std::vector<glm::vec2> flat;
      for (const glm::vec3& v : world) {
        flat.emplace_back(v.x, v.z);
        obstacle.bounds.Add(v);
      }
      std::vector<glm::vec2> hull = ConvexHull(std::move(flat));
      if (hull.size() < 3) continue;
      std::vector<float> outline;
      // The height is a placeholder, as marking an area reads x and z from the outline and takes
      // its height range separately.
      for (glm::vec2 p : hull) outline.insert(outline.end(), {p.x, 0.0f, p.y});
      // Eroding keeps walkers whole cells from an obstacle; the rest of their radius is added to
      // its outline. Cells are blocked by their centres, so the outline also grows by enough
      // that a wall thinner than a cell cannot slip between them.
      float growth = std::max(input.settings.agentRadius -
                                  static_cast<float>(ErosionCells(input.settings)) * input.settings.cellSize,
                              input.settings.cellSize * 0.4f);
      int count = static_cast<int>(hull.size());
      // Sharp corners are bevelled into extra vertices, so the output gets room for three per
      // input corner, each of three floats. With a radius of 0.35 and cells of 0.1, eroding covers
      // 0.3 and the outline grows by 0.05; with a radius of 0.3 nothing remains and the 0.4 cell
      // minimum gives 0.04.
      obstacle.outline.resize(static_cast<std::size_t>(count) * 3 * 3);
      int grown = rcOffsetPoly(outline.data(), count, growth, obstacle.outline.data(), count * 3);
      // The box has to grow with the outline, or BuildTile would skip the obstacle in a tile that
      // just its grown edge reaches.
      obstacle.bounds.min -= glm::vec3(growth, 0.0f, growth);
      obstacle.bounds.max += glm::vec3(growth, 0.0f, growth);
      // The offset reports 0 when it cannot produce a polygon; the ungrown hull is used then, so
      // the obstacle still blocks.
      if (grown < 3) {
        obstacle.outline = std::move(outline);
      } else {
        obstacle.outline.resize(static_cast<std::size_t>(grown) * 3);
      }
      obstacle.bottom = obstacle.bounds.min.y;
      obstacle.top = obstacle.bounds.max.y;
      prepared.obstacles.push_back(std::move(obstacle));
    }
  }
  return prepared;
}

// The fixed layout of tiles that a full build chooses. Tile indices count from `min`, so it must
// not change while tiles built on it are in the mesh.
struct Grid {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  int tilesX = 0;
  int tilesY = 0;
  float tileWorld = 0.0f;

  // Height counts here, unlike in the overlap test, because rasterising clips whatever lies above
  // or below the grid.
  bool Contains(const Bounds& bounds) const {
    return bounds.min.x >= min.x && bounds.min.z >= min.z && bounds.max.x <= max.x && bounds.max.z <= max.z &&
           bounds.min.y >= min.y && bounds.max.y <= max.y;
  }
};

// Accepts null for buffers not allocated yet, so it serves each exit of BuildTile whatever step
// was reached.
void FreeTileBuffers(rcHeightfield* solid, rcCompactHeightfield* chf, rcContourSet* contours,
                     rcPolyMesh* poly, rcPolyMeshDetail* detail) {
  rcFreeHeightField(solid);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(contours);
  rcFreePolyMesh(poly);
  rcFreePolyMeshDetail(detail);
}

}  // namespace

// A path with no corners or a single one has length 0.
float NavPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

// Owns the Detour mesh and query along with the record of what they were built from. The grid, the
// settings and that record always belong to the same build.
struct NavMesh::Impl {
  // What a shape was when last built: the revision tells whether it changed, and the bounds tell
  // which tiles it must be cleared from once it has moved or gone.
  struct BuiltShape {
    std::uint64_t revision = 0;
    Bounds bounds;
  };

  NavSettings settings;
  Native native;
  Grid grid;
  std::map<NavShapeId, BuiltShape> built;
  NavBuildStats stats;
  std::uint64_t revision = 0;
  dtQueryFilter filter;

  ~Impl() { Reset(); }

  // Frees the query before the mesh it points into, then clears the handles so that a second call
  // frees nothing twice. The revision is kept, so it goes on rising across rebuilds.
  void Reset() {
    dtFreeNavMeshQuery(native.query);
    dtFreeNavMesh(native.mesh);
    native = {};
    built.clear();
    grid = {};
  }

  // Width of the margin built around a tile and cropped off again. It must exceed the eroding
  // distance, so that edges at the tile's rim come out as they do in the neighbour. A radius of
  // 0.35 with cells of 0.1 gives 4 + 3 = 7 cells.
  int BorderCells() const { return ToInt(std::ceil(settings.agentRadius / settings.cellSize)) + 3; }

  // The tile's area including its border, over the full height of the grid. Neighbouring tiles
  // overlap by two borders, so one shape can belong to several tiles.
  Bounds TileBounds(int tx, int ty) const {
    float pad = static_cast<float>(BorderCells()) * settings.cellSize;
    Bounds bounds;
    bounds.min = {grid.min.x + static_cast<float>(tx) * grid.tileWorld - pad, grid.min.y,
                  grid.min.z + static_cast<float>(ty) * grid.tileWorld - pad};
    bounds.max = {grid.min.x + static_cast<float>(tx + 1) * grid.tileWorld + pad, grid.max.y,
                  grid.min.z + static_cast<float>(ty + 1) * grid.tileWorld + pad};
    return bounds;
  }

  // Replaces the record as a whole, which also forgets removed shapes. It belongs after the tiles
  // are built, since Update needs the old bounds until then.
  void Remember(const NavMeshInput& input) {
    built.clear();
    for (const auto& [id, shape] : input.Shapes()) built[id] = {shape.revision, ShapeBounds(shape)};
  }

  bool BuildAll(const NavMeshInput& input);
  bool BuildTile(const Prepared& prepared, int tx, int ty);
};

// Discards everything, lays a new grid over the floors and builds each tile. On failure there is
// no mesh, which makes the next Update try a full build again. A tile that fails on its own is
// logged and left empty without failing the whole build.
bool NavMesh::Impl::BuildAll(const NavMeshInput& input) {
  Reset();
  settings = input.settings;
  Prepared prepared = Prepare(input);
  if (!prepared.floorBounds.Valid()) {
    Remember(input);
    return false;
  }
  grid.tileWorld = static_cast<float>(std::max(settings.tileCells, 8)) * settings.cellSize;
  // One cell of headroom above and below keeps the top and bottom surfaces inside the height
  // field, and lets floors shift slightly in height without a full rebuild.
  grid.min = prepared.floorBounds.min - glm::vec3(0.0f, settings.cellHeight, 0.0f);
  grid.max = prepared.floorBounds.max + glm::vec3(0.0f, settings.cellHeight, 0.0f);
  // A configured area can only enlarge the grid. Floors added inside it later fit without a full
  // rebuild; an area of no size is ignored. Its y is the world's z.
  if (settings.areaMin.x < settings.areaMax.x && settings.areaMin.y < settings.areaMax.y) {
    grid.min.x = std::min(grid.min.x, settings.areaMin.x);
    grid.min.z = std::min(grid.min.z, settings.areaMin.y);
    grid.max.x = std::max(grid.max.x, settings.areaMax.x);
    grid.max.z = std::max(grid.max.z, settings.areaMax.y);
  }
  glm::vec3 size = grid.max - grid.min;
  grid.tilesX = std::max(1, ToInt(std::ceil(size.x / grid.tileWorld)));
  grid.tilesY = std::max(1, ToInt(std::ceil(size.z / grid.tileWorld)));
  // The far edge moves out to whole tiles: 50 m with tiles of 6.4 m takes 8 tiles and reaches 51.2
  // m.
  grid.max.x = grid.min.x + static_cast<float>(grid.tilesX) * grid.tileWorld;
  grid.max.z = grid.min.z + static_cast<float>(grid.tilesY) * grid.tileWorld;

  int tileCount = grid.tilesX * grid.tilesY;
  int tileBits = 0;
  while ((1 << tileBits) < tileCount) ++tileBits;
  // A 32-bit polygon reference holds tile, polygon and a salt, and Detour requires 10 bits for the
  // salt, leaving 22 for the other two. 100 tiles take 7 bits and leave 15 for polygons; at the
  // limit of 14, a tile can still have 256 polygons.
  if (tileBits > 14) {
    Log::Error("[NavMesh] {} x {} tiles are too many; raise the tile size", grid.tilesX, grid.tilesY);
    Reset();
    return false;
  }
  int polyBits = std::min(22 - tileBits, 16);

  dtNavMeshParams params{};
  params.orig[0] = grid.min.x;
  params.orig[1] = grid.min.y;
  params.orig[2] = grid.min.z;
  params.tileWidth = grid.tileWorld;
  params.tileHeight = grid.tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  native.mesh = dtAllocNavMesh();
  native.query = dtAllocNavMeshQuery();
  if (!native.mesh || !native.query || dtStatusFailed(native.mesh->init(&params)) ||
      dtStatusFailed(native.query->init(native.mesh, kQueryNodes))) {
    Log::Error("[NavMesh] Could not set up a mesh of {} x {} tiles", grid.tilesX, grid.tilesY);
    Reset();
    return false;
  }
  stats.tilesBuilt = 0;
  for (int ty = 0; ty < grid.tilesY; ++ty) {
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      BuildTile(prepared, tx, ty);
      ++stats.tilesBuilt;
    }
  }
  stats.tilesTotal = tileCount;
  stats.full = true;
  Remember(input);
  ++revision;
  return true;
}

// Builds one tile from scratch and puts it in place of the old one. Returns true for a tile with
// nothing to walk on, which simply stays absent from the mesh. The mesh and grid must already
// exist.
bool NavMesh::Impl::BuildTile(const Prepared& prepared, int tx, int ty) {
  // The old tile goes first because its place must be free for addTile, and because a tile that
  // has become empty never gets that far. The mesh owns the tile's data and frees it here.
  if (dtTileRef old = native.mesh->getTileRefAt(tx, ty, 0)) native.mesh->removeTile(old, nullptr, nullptr);

  const NavSettings& s = settings;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlopeDegrees;
  // Heights are rounded against the walker: 1.7 m in cells of 0.2 needs 9 free cells, while a
  // climb of 0.5 m allows 2.
  cfg.walkableHeight = ToInt(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = ToInt(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = ErosionCells(s);
  cfg.maxEdgeLen = ToInt(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.tileSize = std::max(s.tileCells, 8);
  cfg.borderSize = BorderCells();
  // Has to match the padding in TileBounds, so that the cells exactly fill the bounds set below.
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  Bounds tile = TileBounds(tx, ty);
  cfg.bmin[0] = tile.min.x;
  cfg.bmin[1] = tile.min.y;
  cfg.bmin[2] = tile.min.z;
  cfg.bmax[0] = tile.max.x;
  cfg.bmax[1] = tile.max.y;
  cfg.bmax[2] = tile.max.z;

  // False turns off Recast's own logging and timers.
  rcContext context(false);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* poly = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  // Captures the buffers by reference, so it frees whatever exists when a step fails. A buffer
  // freed earlier must be set to null.
  auto fail = [&](const char* step) {
    Log::Error("[NavMesh] Tile {},{} failed at {}", tx, ty, step);
    FreeTileBuffers(solid, chf, contours, poly, detail);
    return false;
  };
  if (!solid ||
      !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the height field");

  bool anyFloor = false;
  std::vector<unsigned char> areas;
  for (const PreparedFloor& floor : prepared.floors) {
    if (!floor.bounds.OverlapsXZ(tile)) continue;
    int vertexCount = static_cast<int>(floor.vertices.size() / 3);
    int triangleCount = static_cast<int>(floor.triangles.size() / 3);
    // Marking sets the walkable triangles and leaves the others alone, so values from the previous
    // floor have to be cleared.
    areas.assign(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, floor.vertices.data(), vertexCount,
                            floor.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, floor.vertices.data(), vertexCount, floor.triangles.data(),
                              areas.data(), triangleCount, *solid, cfg.walkableClimb))
      return fail("rasterising");
    anyFloor = true;
  }
  if (!anyFloor) {
    FreeTileBuffers(solid, chf, contours, poly, detail);
    return true;
  }
  // The order matters: this makes low steps within climbing reach walkable, and the next two
  // filters then take away ledges and places without headroom, including among those steps.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

  chf = rcAllocCompactHeightfield();
  if (!chf || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("the compact height field");
  // The compact field replaces the solid one; the null keeps later exits from freeing it again.
  rcFreeHeightField(solid);
  solid = nullptr;

  // Obstacles are marked before eroding, so that walkers keep their radius away from them as
  // they do from the floor's edges. Anything low enough to hit a walker's head blocks.
  for (const PreparedObstacle& obstacle : prepared.obstacles) {
    if (!obstacle.bounds.OverlapsXZ(tile)) continue;
    // The range is compared with the height of the floor surface. For a walker of 1.8 m, an
    // obstacle from 1.5 to 2.5 blocks floors from -0.3 to 2.5, so a floor at 0 is closed; with its
    // bottom at 2.0 the range starts at 0.2 and that floor stays open.
    rcMarkConvexPolyArea(&context, obstacle.outline.data(), static_cast<int>(obstacle.outline.size() / 3),
                         obstacle.bottom - s.agentHeight, obstacle.top, RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *chf)) return fail("eroding");
  // The monotone method needs no distance field, so none is built beforehand.
  if (!rcBuildRegionsMonotone(&context, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("regions");

  contours = rcAllocContourSet();
  if (!contours || !rcBuildContours(&context, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return fail("contours");
  if (contours->nconts == 0) {
    FreeTileBuffers(solid, chf, contours, poly, detail);
    return true;
  }
  poly = rcAllocPolyMesh();
  if (!poly || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *poly)) return fail("polygons");
  // Without detail meshes the packed tile triangulates the flat polygons themselves, so heights
  // follow those instead of the sampled floor.
  if (s.heightDetail) {
    detail = rcAllocPolyMeshDetail();
    if (!detail || !rcBuildPolyMeshDetail(&context, *poly, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail))
      return fail("the detail mesh");
  }
  // Vertex indices have 16 bits with 0xffff reserved, so a tile with that many vertices cannot be
  // packed and is left empty.
  if (poly->npolys == 0 || poly->nverts >= 0xffff) {
    FreeTileBuffers(solid, chf, contours, poly, detail);
    return true;
  }
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  if (detail) {
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
  }
  // These are in world units, unlike the cell counts given to Recast above.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  params.tileX = tx;
  params.tileY = ty;
  params.tileLayer = 0;
  // The polygon mesh's bounds no longer include the border, so they are the tile's true extent,
  // unlike cfg.bmin and cfg.bmax.
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  bool created = dtCreateNavMeshData(&params, &data, &dataSize);
  // `params` merely points into these buffers, so they must live until the tile has been packed
  // into its own block.
  FreeTileBuffers(solid, chf, contours, poly, detail);
  if (!created) {
    Log::Error("[NavMesh] Tile {},{} could not be packed", tx, ty);
    return false;
  }
  // With this flag the mesh takes over the data, but only once the tile is added; after a failure
  // it still has to be freed here.
  if (dtStatusFailed(native.mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    Log::Error("[NavMesh] Tile {},{} could not be added", tx, ty);
    return false;
  }
  return true;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// Raises the revision once whether or not it succeeds, since a failed build has also thrown the
// old mesh away.
bool NavMesh::Build(const NavMeshInput& input) {
  auto start = std::chrono::steady_clock::now();
  bool built = impl_->BuildAll(input);
  if (!built) {
    impl_->stats = {};
    ++impl_->revision;
  }
  impl_->stats.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return built;
}

// Rebuilds just the tiles that added, changed or removed shapes touch. Goes to a full build when
// there is no mesh, when the settings differ, or when the floors are gone or reach outside the
// grid.
bool NavMesh::Update(const NavMeshInput& input) {
  Impl& impl = *impl_;
  if (!impl.native.mesh || !(input.settings == impl.settings)) return Build(input);

  auto start = std::chrono::steady_clock::now();
  std::vector<Bounds> dirty;
  Bounds floors;
  for (const auto& [id, shape] : input.Shapes()) {
    auto before = impl.built.find(id);
    if (before != impl.built.end() && before->second.revision == shape.revision) {
      if (shape.kind == NavMeshInput::Kind::Floor) floors.Add(before->second.bounds);
      continue;
    }
    Bounds now = ShapeBounds(shape);
    if (shape.kind == NavMeshInput::Kind::Floor) floors.Add(now);
    dirty.push_back(now);
    // A moved shape dirties both places: the tiles it left must get their floor back, and the
    // tiles it entered must take it in.
    if (before != impl.built.end()) dirty.push_back(before->second.bounds);
  }
  for (const auto& [id, shape] : impl.built) {
    if (!input.Find(id)) dirty.push_back(shape.bounds);
  }
  // Obstacles are not tested against the grid, as outside it there is no floor for them to block.
  if (!floors.Valid() || !impl.grid.Contains(floors)) return Build(input);
  if (dirty.empty()) {
    impl.stats = {0, impl.grid.tilesX * impl.grid.tilesY, false, 0.0};
    return true;
  }

  Prepared prepared = Prepare(input);
  int rebuilt = 0;
  for (int ty = 0; ty < impl.grid.tilesY; ++ty) {
    for (int tx = 0; tx < impl.grid.tilesX; ++tx) {
      // The padded bounds are used because a shape just outside the tile still affects it through
      // the border.
      Bounds tile = impl.TileBounds(tx, ty);
      bool touched =
          std::any_of(dirty.begin(), dirty.end(), [&](const Bounds& b) { return b.OverlapsXZ(tile); });
      if (!touched) continue;
      impl.BuildTile(prepared, tx, ty);
      ++rebuilt;
    }
  }
  impl.Remember(input);
  impl.stats.tilesBuilt = rebuilt;
  impl.stats.tilesTotal = impl.grid.tilesX * impl.grid.tilesY;
  impl.stats.full = false;
  // Changes that lie wholly outside the grid rebuild nothing and leave the revision as it was.
  if (rebuilt > 0) ++impl.revision;
  impl.stats.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

// Looks for a polygon instead of a tile slot, since slots without a header are unused.
bool NavMesh::Empty() const {
  if (!impl_->native.mesh) return true;
  const dtNavMesh& mesh = *impl_->native.mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header && tile->header->polyCount > 0) return false;
  }
  return true;
}

const NavBuildStats& NavMesh::LastBuild() const { return impl_->stats; }
std::uint64_t NavMesh::Revision() const { return impl_->revision; }
const NavSettings& NavMesh::Settings() const { return impl_->settings; }
const NavMesh::Native& NavMesh::NativeHandles() const { return impl_->native; }

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point) const {
  return NearestPoint(point, snapHalfExtents);
}

// Passes the vectors to Detour as arrays of three floats. A search that finds nothing in the box
// still reports success, so the zero reference has to be checked as well.
std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point, glm::vec3 halfExtents) const {
  if (!impl_->native.query) return std::nullopt;
  dtPolyRef ref = 0;
  glm::vec3 nearest{0.0f};
  if (dtStatusFailed(
          impl_->native.query->findNearestPoly(&point.x, &halfExtents.x, &impl_->filter, &ref, &nearest.x)) ||
      ref == 0)
    return std::nullopt;
  return nearest;
}

bool NavMesh::IsOnMesh(glm::vec3 point, float tolerance) const {
  // Surface heights are rounded to cells, so the vertical reach is two cells more than the
  // tolerance: 0.1 with cells of 0.2 gives 0.5.
  float vertical = tolerance + impl_->settings.cellHeight * 2.0f;
  std::optional<glm::vec3> nearest = NearestPoint(point, {tolerance, vertical, tolerance});
  if (!nearest) return false;
  glm::vec2 flat{nearest->x - point.x, nearest->z - point.z};
  // The box search can return a point beyond the box, or in its corners beyond the tolerance, so
  // the distance is measured again.
  return glm::length(flat) <= tolerance && std::abs(nearest->y - point.y) <= vertical;
}

// Snaps both ends to the mesh, finds a corridor of polygons and pulls it tight into corners.
// Returns no corners when either end has no mesh nearby. When the goal is out of reach, `complete`
// is false and the path leads to the reachable point closest to it.
NavPath NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
  NavPath path;
  dtNavMeshQuery* query = impl_->native.query;
  if (!query) return path;
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
  query->findNearestPoly(&from.x, &snapHalfExtents.x, &impl_->filter, &startRef, &start.x);
  query->findNearestPoly(&to.x, &snapHalfExtents.x, &impl_->filter, &endRef, &end.x);
  if (!startRef || !endRef) return path;

  std::array<dtPolyRef, kMaxPathPolys> polys{};
  int polyCount = 0;
  dtStatus status = query->findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, polys.data(),
                                    &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  path.complete = polys[static_cast<std::size_t>(polyCount - 1)] == endRef;
  if (!path.complete) {
    // The search gives up at the polygon whose entry looked closest, which can be well off the
    // nearest point; every polygon connected to the start is compared instead.
    std::vector<dtPolyRef> reachable(kQueryNodes);
    int reachableCount = 0;
    // The radius is meant to take in the whole connected area. This search also leaves its tree in
    // the query's node pool, which getPathFromDijkstraSearch reads below, so no other search may
    // run on the query in between.
    query->findPolysAroundCircle(startRef, &start.x, 1.0e5f, &impl_->filter, reachable.data(), nullptr,
                                 nullptr, &reachableCount, kQueryNodes);
    dtPolyRef best = polys[static_cast<std::size_t>(polyCount - 1)];
    glm::vec3 bestPoint = end;
    query->closestPointOnPoly(best, &end.x, &bestPoint.x, nullptr);
    float bestDistance = glm::distance(bestPoint, end);
    for (int i = 0; i < reachableCount; ++i) {
      glm::vec3 point{0.0f};
      if (dtStatusFailed(
              query->closestPointOnPoly(reachable[static_cast<std::size_t>(i)], &end.x, &point.x, nullptr)))
        continue;
      float distance = glm::distance(point, end);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = reachable[static_cast<std::size_t>(i)];
        bestPoint = point;
      }
    }
    // The end has to move onto the corridor's last polygon, because the corners are drawn towards
    // it.
    end = bestPoint;
    if (best != polys[static_cast<std::size_t>(polyCount - 1)] &&
        (dtStatusFailed(query->getPathFromDijkstraSearch(best, polys.data(), &polyCount, kMaxPathPolys)) ||
         polyCount == 0))
      return path;
  }
  std::array<float, kMaxCorners * 3> corners{};
  int cornerCount = 0;
  query->findStraightPath(&start.x, &end.x, polys.data(), polyCount, corners.data(), nullptr, nullptr,
                          &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) {
    const float* c = &corners[static_cast<std::size_t>(i) * 3];
    path.corners.emplace_back(c[0], c[1], c[2]);
  }
  return path;
}

// Walks from the snapped start across the mesh towards `to` and reports the first edge that stops
// it. Without a mesh, or with none near the start, it reports no hit and leaves the point at `to`.
NavRaycastHit NavMesh::Raycast(glm::vec3 from, glm::vec3 to) const {
  NavRaycastHit result;
  result.point = to;
  dtNavMeshQuery* query = impl_->native.query;
  if (!query) return result;
  dtPolyRef startRef = 0;
  glm::vec3 start{0.0f};
  query->findNearestPoly(&from.x, &snapHalfExtents.x, &impl_->filter, &startRef, &start.x);
  if (!startRef) return result;
  float t = 0.0f;
  glm::vec3 normal{0.0f};
  std::array<dtPolyRef, kMaxPathPolys> polys{};
  int polyCount = 0;
  if (dtStatusFailed(query->raycast(startRef, &start.x, &to.x, &impl_->filter, &t, &normal.x, polys.data(),
                                    &polyCount, kMaxPathPolys)))
    return result;
  // Detour sets t to a huge value when nothing is in the way, so anything from 1 up means the end
  // was reached.
  if (t >= 1.0f) return result;
  result.hit = true;
  result.fraction = t;
  // Measured from the snapped start: from x = 0 to x = 10 with t = 0.4 the hit is at 4. The height
  // is interpolated along the same line and not read from the surface.
  result.point = start + (to - start) * t;
  result.normal = normal;
  return result;
}

// Gives three consecutive points per triangle, taken from the detail meshes so that they show the
// surface's heights.
std::vector<glm::vec3> NavMesh::DebugTriangles() const {
  std::vector<glm::vec3> triangles;
  if (!impl_->native.mesh) return triangles;
  const dtNavMesh& mesh = *impl_->native.mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      for (int j = 0; j < detail.triCount; ++j) {
        // Each detail triangle takes four bytes: three vertex indices and one of edge flags.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
        for (int k = 0; k < 3; ++k) {
          // Indices below the polygon's vertex count mean its own corners, and higher ones
          // continue into the detail vertices: with 5 corners, index 7 is the detail vertex at
          // vertBase + 2.
          const float* v = tri[k] < poly.vertCount
                               ? &tile->verts[poly.verts[tri[k]] * 3]
                               : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
          triangles.emplace_back(v[0], v[1], v[2]);
        }
      }
    }
  }
  return triangles;
}

}  // namespace engine
