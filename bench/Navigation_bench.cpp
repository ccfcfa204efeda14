// Building the navigation mesh of a full shelter, and walking crowds over it: the crowd the game
// uses beside the navigation library's own crowd with the same settings, so that the cost of
// what the game adds on top shows.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdint>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/CrowdNative.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshNative.h"

namespace {

using engine::NavMeshInput;

constexpr float kFrame = 1.0f / 30.0f;

void Block(NavMeshInput& input, glm::vec2 min, glm::vec2 max, float height) {
  glm::vec2 centre = (min + max) * 0.5f;
  glm::vec2 half = (max - min) * 0.5f;
  input.AddObstacle(glm::translate(glm::mat4(1.0f), {centre.x, height * 0.5f, centre.y}),
                    {half.x, height * 0.5f, half.y});
}

// A 40 m x 40 m shelter: a floor per 8 m room in a 5 x 5 grid, low walls between the rooms
// with a 1.6 m doorway in each, and four pieces of furniture in every room.
NavMeshInput Shelter() {
  NavMeshInput input;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      float x = -20.0f + 8.0f * static_cast<float>(column);
      float z = -20.0f + 8.0f * static_cast<float>(row);
      input.AddFloorBox(glm::translate(glm::mat4(1.0f), {x + 4.0f, -0.1f, z + 4.0f}), {4.0f, 0.1f, 4.0f});
      if (column < 4) {
        Block(input, {x + 7.9f, z}, {x + 8.1f, z + 3.2f}, 1.2f);
        Block(input, {x + 7.9f, z + 4.8f}, {x + 8.1f, z + 8.0f}, 1.2f);
      }
      if (row < 4) {
        Block(input, {x, z + 7.9f}, {x + 3.2f, z + 8.1f}, 1.2f);
        Block(input, {x + 4.8f, z + 7.9f}, {x + 8.0f, z + 8.1f}, 1.2f);
      }
      Block(input, {x + 1.0f, z + 1.0f}, {x + 2.0f, z + 3.0f}, 0.6f);
      Block(input, {x + 5.5f, z + 1.0f}, {x + 7.0f, z + 1.8f}, 0.9f);
      Block(input, {x + 1.0f, z + 5.5f}, {x + 3.0f, z + 6.5f}, 1.0f);
      Block(input, {x + 5.0f, z + 5.0f}, {x + 6.0f, z + 6.0f}, 0.8f);
    }
  }
  return input;
}

// The same spots on every run.
std::vector<glm::vec3> Spots(const engine::NavMesh& mesh, int count) {
  std::vector<glm::vec3> spots;
  std::uint32_t state = 12345u;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  while (static_cast<int>(spots.size()) < count) {
    glm::vec3 point{-19.5f + 39.0f * next(), 0.0f, -19.5f + 39.0f * next()};
    if (mesh.IsOnMesh(point, 0.2f)) spots.push_back(*mesh.NearestPoint(point));
  }
  return spots;
}

const engine::NavMesh& SharedMesh() {
  static engine::NavMesh* mesh = [] {
    auto* built = new engine::NavMesh;
    built->Build(Shelter());
    return built;
  }();
  return *mesh;
}

void NavMeshFullBuild(benchmark::State& state) {
  NavMeshInput input = Shelter();
  engine::NavMesh mesh;
  for (auto _ : state) {
    mesh.Build(input);
    benchmark::DoNotOptimize(mesh.Revision());
  }
  state.counters["tiles"] = mesh.LastBuild().tilesTotal;
  state.counters["triangles"] = static_cast<double>(mesh.DebugTriangles().size() / 3);
}
BENCHMARK(NavMeshFullBuild)->Unit(benchmark::kMillisecond);

// One piece of furniture moved back and forth, as when a room is swapped for its upgrade.
void NavMeshTileUpdate(benchmark::State& state) {
  NavMeshInput input = Shelter();
  engine::NavShapeId moved =
      input.AddObstacle(glm::translate(glm::mat4(1.0f), {2.0f, 0.5f, 2.0f}), {0.5f, 0.5f, 0.5f});
  engine::NavMesh mesh;
  mesh.Build(input);
  bool across = false;
  for (auto _ : state) {
    across = !across;
    input.SetTransform(moved, glm::translate(glm::mat4(1.0f), {across ? 3.0f : 2.0f, 0.5f, 2.0f}));
    mesh.Update(input);
  }
  state.counters["tiles"] = mesh.LastBuild().tilesBuilt;
}
BENCHMARK(NavMeshTileUpdate)->Unit(benchmark::kMillisecond);

// Every agent is sent to a new spot every 3 s, a ninetieth of them each frame, so that both
// crowds get the same errands whatever they make of them.
constexpr int kErrandFrames = 90;

// Agents walk between spots.
void CrowdUpdate(benchmark::State& state) {
  const engine::NavMesh& mesh = SharedMesh();
  const int count = static_cast<int>(state.range(0));
  std::vector<glm::vec3> spots = Spots(mesh, 512);
  engine::Crowd crowd(mesh, count);
  std::vector<engine::AgentId> agents;
  std::size_t nextSpot = 0;
  for (int i = 0; i < count; ++i) {
    agents.push_back(crowd.Add(spots[nextSpot++ % spots.size()]));
    crowd.SetDestination(agents.back(), spots[nextSpot++ % spots.size()]);
  }
  int frame = 0;
  int arrivals = 0;
  for (auto _ : state) {
    crowd.Update(kFrame);
    arrivals += static_cast<int>(crowd.Arrivals().size());
    for (int i = frame++ % kErrandFrames; i < count; i += kErrandFrames)
      crowd.SetDestination(agents[static_cast<std::size_t>(i)], spots[nextSpot++ % spots.size()]);
  }
  state.counters["arrivals"] = arrivals;
}
BENCHMARK(CrowdUpdate)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The library's own crowd on the same mesh, with the same agent settings and the same errands.
void GridBareCrowd(benchmark::State& state) {
  const engine::NavMesh& mesh = SharedMesh();
  const int count = static_cast<int>(state.range(0));
  std::vector<glm::vec3> spots = Spots(mesh, 512);
  dtNavMeshQuery* query = mesh.NativeHandles().query;
  dtQueryFilter filter;
  const float extents[3] = {0.5f, 1.0f, 0.5f};
  auto request = [&](dtCrowd& crowd, int agent, glm::vec3 spot) {
    dtPolyRef ref = 0;
    float snapped[3];
    query->findNearestPoly(&spot.x, extents, &filter, &ref, snapped);
    crowd.requestMoveTarget(agent, ref, snapped);
  };

  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(count, engine::CrowdNative::kMaxAgentRadius, mesh.NativeHandles().mesh);
  engine::CrowdNative::Configure(*crowd);
  dtCrowdAgentParams params = engine::CrowdNative::AgentParams(engine::AgentParams{}, true);
  std::vector<glm::vec3> targets(static_cast<std::size_t>(count));
  std::size_t nextSpot = 0;
  for (int i = 0; i < count; ++i) {
    int agent = crowd->addAgent(&spots[nextSpot++ % spots.size()].x, &params);
    targets[static_cast<std::size_t>(agent)] = spots[nextSpot++ % spots.size()];
    request(*crowd, agent, targets[static_cast<std::size_t>(agent)]);
  }
  int frame = 0;
  for (auto _ : state) {
    crowd->update(kFrame, nullptr);
    for (int i = frame++ % kErrandFrames; i < count; i += kErrandFrames) {
      targets[static_cast<std::size_t>(i)] = spots[nextSpot++ % spots.size()];
      request(*crowd, i, targets[static_cast<std::size_t>(i)]);
    }
  }
  dtFreeCrowd(crowd);
}
BENCHMARK(GridBareCrowd)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
