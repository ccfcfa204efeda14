/*
 * Moves agents over a navigation mesh by wrapping Detour's crowd and keeping its own record of
 * each agent, so that agents survive a mesh rebuild and ids stay checkable. A destination is
 * planned on the mesh first and its reachable end handed to the crowd; Update then steps the
 * simulation, copies positions back and marks agents that come within their stopping distance.
 * Sync runs ahead of work on the native crowd, because a changed mesh revision means the crowd
 * must be rebuilt. A shared stamp, raised by each simulation step and by edits that can alter
 * distances, tells when a cached remaining distance is out of date.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/CrowdNative.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshNative.h"

namespace engine {

namespace {

// Slowing down near the end never quite reaches it, so arrival allows this much.
constexpr float kArrivalTolerance = 0.05f;
constexpr int kMaxCorners = 256;
// How close to its end, in radii, an agent stops steering round others.
constexpr float kNearEndRadii = 4.0f;

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

void Zero(float* v) { v[0] = v[1] = v[2] = 0.0f; }

// The target states in which the crowd has accepted a request but is still working out its path.
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Negative numbers become 0, while not-a-number and infinities take the fallback, so an infinite
// speed given with fallback 0 means standing still.
float Sanitise(float value, float fallback) {
  return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

}  // namespace

// Edits a copy of avoidance slot 0 and stores it back; AgentParams points every agent at that
// slot, so all of them share these values.
void CrowdNative::Configure(dtCrowd& crowd) {
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 1;
  crowd.setObstacleAvoidanceParams(0, &avoidance);
}

dtCrowdAgentParams CrowdNative::AgentParams(const engine::AgentParams& params, bool moving, bool nearEnd) {
  dtCrowdAgentParams native{};
  native.radius = params.radius;
  native.height = params.height;
  native.maxAcceleration = params.acceleration;
  // A top speed of zero keeps an agent without a walk to do from setting off. The ranges below
  // scale with size: a radius of 0.5 looks for neighbours within 6 units and optimises its path
  // within 15.
  native.maxSpeed = moving ? params.speed : 0.0f;
  native.collisionQueryRange = params.radius * 12.0f;
  native.pathOptimizationRange = params.radius * 30.0f;
  native.separationWeight = params.separation;
  native.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // Avoidance only steers agents that walk, so that one standing still keeps a velocity of
  // exactly zero. On the last stretch both it and separation are dropped: avoidance shies from
  // the mesh's edges and separation pushes from neighbours metres away, and either can hold an
  // agent short of an end beside a wall or near someone else's.
  if (params.separation > 0.0f && !nearEnd) native.updateFlags |= DT_CROWD_SEPARATION;
  if (params.avoidance && moving && !nearEnd) native.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  native.obstacleAvoidanceType = 0;
  native.queryFilterType = 0;
  return native;
}

struct Crowd::Impl {
  // Our record of an agent, which outlives its entry in the native crowd. simulated is where the
  // crowd has it, and position is what callers are told; the two part when updatePosition is off.
  // native is an index into the crowd, or -1 while the agent is not in it.
  struct Agent {
    std::uint32_t generation = 0;
    bool alive = false;
    AgentParams params;
    bool enabled = true;
    bool stopped = false;
    bool updatePosition = true;
    int native = -1;
    glm::vec3 position{0.0f};
    glm::vec3 simulated{0.0f};
    bool hasDestination = false;
    bool arrived = false;
    bool nearEnd = false;
    // requested is the point the caller asked for, kept so that a rebuilt mesh can be planned on
    // afresh; destination is the end the path really reaches.
    glm::vec3 requested{0.0f};
    glm::vec3 destination{0.0f};
    std::uint64_t distanceStamp = 0;
    float distance = 0.0f;
  };

  // Held by reference, so the mesh must outlive the crowd.
  const NavMesh& mesh;
  int capacity;
  dtCrowd* crowd = nullptr;
  std::uint64_t meshRevision = 0;
  std::vector<Agent> agents;
  std::vector<std::uint32_t> freeSlots;
  std::vector<AgentId> arrivals;
  std::uint64_t stamp = 1;
  int count = 0;
  dtQueryFilter filter;

  Impl(const NavMesh& navMesh, int maxAgents) : mesh(navMesh), capacity(std::max(maxAgents, 1)) {
    meshRevision = mesh.Revision();
    CreateCrowd();
  }
  ~Impl() { dtFreeCrowd(crowd); }

  void CreateCrowd() {
    dtFreeCrowd(crowd);
    crowd = nullptr;
    dtNavMesh* navMesh = mesh.NativeHandles().mesh;
    // Without a built mesh there is no crowd: agents are still recorded with native at -1, and the
    // next revision change attaches the enabled ones.
    if (!navMesh) return;
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(capacity, CrowdNative::kMaxAgentRadius, navMesh)) {
      Log::Error("[Crowd] Could not set up a crowd of {} agents", capacity);
      dtFreeCrowd(crowd);
      crowd = nullptr;
      return;
    }
    CrowdNative::Configure(*crowd);
  }

  static bool Moving(const Agent& agent) {
    return agent.hasDestination && !agent.arrived && !agent.stopped && agent.params.speed > 0.0f;
  }

  // Resolves an id, logging and returning null when the slot is empty or has been reused since.
  // The pointer leads into a vector that Add may grow, so it must not be kept across an Add.
  Agent* Find(AgentId id, const char* what) {
    if (id.slot < agents.size()) {
      Agent& agent = agents[id.slot];
      if (agent.alive && agent.generation == id.generation) return &agent;
    }
    Log::Error("[Crowd] {} asked of agent {}:{}, which is not in the crowd", what, id.slot, id.generation);
    return nullptr;
  }

  dtCrowdAgent* Native(const Agent& agent) {
    return crowd && agent.native >= 0 ? crowd->getEditableAgent(agent.native) : nullptr;
  }

  // A rebuilt mesh invalidates every polygon the library's crowd holds, so it is made anew and
  // each agent put back where it stood, with its velocity and its destination.
  void Sync() {
    if (mesh.Revision() == meshRevision) return;
    meshRevision = mesh.Revision();
    ++stamp;
    std::vector<glm::vec3> velocities(agents.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i < agents.size(); ++i) {
      // Positions and velocities are read out here because CreateCrowd below frees the old crowd
      // that holds them.
      if (dtCrowdAgent* native = Native(agents[i])) {
        agents[i].simulated = ToVec(native->npos);
        velocities[i] = ToVec(native->vel);
      }
      agents[i].native = -1;
    }
    CreateCrowd();
    for (std::size_t i = 0; i < agents.size(); ++i) {
      Agent& agent = agents[i];
      if (!agent.alive || !agent.enabled) continue;
      Attach(agent, agent.simulated);
      dtCrowdAgent* native = Native(agent);
      if (!native) continue;
      if (agent.hasDestination && !agent.arrived) {
        // Planning starts again from the requested point, since the rebuilt mesh may reach a
        // different end. It can fail and clear the destination, so Moving is asked again before
        // the saved velocity is restored.
        Request(agent, agent.requested);
        if (Moving(agent)) std::copy_n(&velocities[i].x, 3, native->vel);
      }
    }
  }

  // Puts the agent on the nearest mesh point, or at the given position when none is found, and
  // enters it in the crowd. Needs the agent detached first, since the old index is overwritten
  // without being released.
  void Attach(Agent& agent, glm::vec3 position) {
    agent.native = -1;
    glm::vec3 placed = mesh.NearestPoint(position).value_or(position);
    agent.simulated = placed;
    if (agent.updatePosition) agent.position = placed;
    if (!crowd) return;
    dtCrowdAgentParams params = CrowdNative::AgentParams(agent.params, Moving(agent), agent.nearEnd);
    agent.native = crowd->addAgent(&placed.x, &params);
    if (agent.native < 0) Log::Error("[Crowd] No room for another agent: all {} are taken", capacity);
  }

  void Detach(Agent& agent) {
    if (crowd && agent.native >= 0) crowd->removeAgent(agent.native);
    agent.native = -1;
  }

  // The path planned here picks the reachable end, which the crowd's own search would only
  // approximate, and gives the remaining distance until the crowd has its path.
  bool Request(Agent& agent, glm::vec3 point) {
    const NavMesh::Native& handles = mesh.NativeHandles();
    dtCrowdAgent* native = Native(agent);
    // An agent outside the crowd gets an empty path, which leaves ref at 0; the test below then
    // fails before crowd, which may be null, is touched.
    NavPath path = native ? mesh.FindPath(ToVec(native->npos), point) : NavPath{};
    dtPolyRef ref = 0;
    glm::vec3 end = path.Found() ? path.corners.back() : point;
    if (path.Found()) {
      const float extents[3] = {0.05f, 0.5f, 0.05f};
      handles.query->findNearestPoly(&end.x, extents, &filter, &ref, &end.x);
    }
    if (!ref || !crowd->requestMoveTarget(agent.native, ref, &end.x)) {
      if (native) crowd->resetMoveTarget(agent.native);
      // A failed request also drops the earlier destination, and the agent stops.
      agent.hasDestination = false;
      ApplyParams(agent);
      return false;
    }
    agent.hasDestination = true;
    agent.arrived = false;
    agent.nearEnd = false;
    agent.requested = point;
    agent.destination = end;
    // Stores the planned length under the current stamp, so a distance asked before the next step
    // needs no second search.
    agent.distance = path.Length();
    agent.distanceStamp = stamp;
    ApplyParams(agent);
    return true;
  }

  // Pushes the record's settings to the crowd. Call it after changing nearEnd or anything Moving
  // depends on, otherwise the crowd goes on with the old speed and steering flags.
  void ApplyParams(Agent& agent) {
    dtCrowdAgent* native = Native(agent);
    if (!native) return;
    dtCrowdAgentParams params = CrowdNative::AgentParams(agent.params, Moving(agent), agent.nearEnd);
    crowd->updateAgentParameters(agent.native, &params);
    if (!Moving(agent)) Hold(*native);
  }

  // Clears the velocity along with the steering inputs it is computed from, so the agent halts at
  // once instead of braking over several steps.
  static void Hold(dtCrowdAgent& native) {
    Zero(native.vel);
    Zero(native.nvel);
    Zero(native.dvel);
  }

  // Along the corners the crowd steers by when they reach the end, which is every frame near
  // arrival; along the whole corridor otherwise.
  float Remaining(Agent& agent) {
    if (!agent.hasDestination || agent.arrived) return 0.0f;
    if (agent.distanceStamp == stamp) return agent.distance;
    agent.distanceStamp = stamp;
    dtCrowdAgent* native = Native(agent);
    if (!native) return agent.distance = glm::distance(agent.simulated, agent.destination);
    glm::vec3 from = ToVec(native->npos);
    // The crowd's corridor may not lead to the destination yet, so the distance comes from a path
    // of its own.
    if (Pending(native->targetState)) {
      NavPath path = mesh.FindPath(from, agent.destination);
      return agent.distance = path.Found() ? path.Length() : glm::distance(from, agent.destination);
    }
    if (native->ncorners == 0)
      return agent.distance = glm::distance(from, ToVec(native->corridor.getTarget()));
    float along = 0.0f;
    glm::vec3 previous = from;
    for (int i = 0; i < native->ncorners; ++i) {
      glm::vec3 corner = ToVec(&native->cornerVerts[i * 3]);
      along += glm::distance(previous, corner);
      previous = corner;
    }
    // When the last corner is the end, the sum is the whole distance: corners 3 and then 4 units
    // apart give 7.
    if (native->cornerFlags[native->ncorners - 1] & DT_STRAIGHTPATH_END) return agent.distance = along;
    const dtPathCorridor& corridor = native->corridor;
    std::array<float, kMaxCorners * 3> corners{};
    int cornerCount = 0;
    // The corners stop short of the end, so the whole corridor is straightened and measured from
    // the start.
    mesh.NativeHandles().query->findStraightPath(native->npos, corridor.getTarget(), corridor.getPath(),
                                                 corridor.getPathCount(), corners.data(), nullptr, nullptr,
                                                 &cornerCount, kMaxCorners);
    along = 0.0f;
    previous = from;
    for (int i = 0; i < cornerCount; ++i) {
      glm::vec3 corner = ToVec(&corners[static_cast<std::size_t>(i) * 3]);
      along += glm::distance(previous, corner);
      previous = corner;
    }
    return agent.distance = along;
  }

  // Measured on the ground plane and compared squared: with a radius of 0.5 the range is 2, so a
  // squared distance below 4 counts as near.
  static bool NearEnd(const Agent& agent, const dtCrowdAgent& native) {
    if (native.ncorners == 0 || !(native.cornerFlags[native.ncorners - 1] & DT_STRAIGHTPATH_END))
      return false;
    const float* end = &native.cornerVerts[(native.ncorners - 1) * 3];
    float dx = end[0] - native.npos[0];
    float dz = end[2] - native.npos[2];
    float range = agent.params.radius * kNearEndRadii;
    return dx * dx + dz * dz < range * range;
  }

  // Cheaper than Remaining while the end is more than four corners away, which is most frames.
  bool WithinStoppingDistance(Agent& agent, const dtCrowdAgent& native) {
    float threshold = std::max(agent.params.stoppingDistance, kArrivalTolerance);
    if (native.ncorners > 0 && !(native.cornerFlags[native.ncorners - 1] & DT_STRAIGHTPATH_END)) {
      glm::vec3 previous = ToVec(native.npos);
      float along = 0.0f;
      for (int i = 0; i < native.ncorners; ++i) {
        glm::vec3 corner = ToVec(&native.cornerVerts[i * 3]);
        along += glm::distance(previous, corner);
        previous = corner;
      }
      // The known corners cover only part of the way, so a sum above the threshold already rules
      // out arrival; a smaller sum decides nothing and falls through to the full measure.
      if (along > threshold) return false;
    }
    return Remaining(agent) <= threshold;
  }
};

Crowd::Crowd(const NavMesh& mesh, int capacity) : impl_(std::make_unique<Impl>(mesh, capacity)) {}
Crowd::~Crowd() = default;

AgentId Crowd::Add(glm::vec3 position, const AgentParams& params) {
  Impl& impl = *impl_;
  impl.Sync();
  if (impl.count >= impl.capacity) {
    Log::Error("[Crowd] No room for another agent: all {} are taken", impl.capacity);
    return {};
  }
  std::uint32_t slot = 0;
  if (!impl.freeSlots.empty()) {
    slot = impl.freeSlots.back();
    impl.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(impl.agents.size());
    impl.agents.emplace_back();
  }
  Impl::Agent& agent = impl.agents[slot];
  // The generation is read before the record is reset and then raised: when slot 3 is reused it
  // goes from 1 to 2, and an old id 3:1 no longer matches.
  std::uint32_t generation = agent.generation + 1;
  agent = {};
  agent.generation = generation;
  agent.alive = true;
  agent.params = params;
  agent.params.speed = Sanitise(params.speed, 0.0f);
  agent.params.stoppingDistance = Sanitise(params.stoppingDistance, 0.0f);
  agent.position = position;
  impl.Attach(agent, position);
  ++impl.count;
  ++impl.stamp;
  if (impl.crowd && !impl.mesh.NearestPoint(position))
    Log::Warning("[Crowd] Agent added at ({}, {}, {}) far from the mesh", position.x, position.y, position.z);
  return {slot, generation};
}

void Crowd::Remove(AgentId id) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "Remove");
  if (!agent) return;
  impl_->Detach(*agent);
  agent->alive = false;
  impl_->freeSlots.push_back(id.slot);
  --impl_->count;
  ++impl_->stamp;
}

bool Crowd::Contains(AgentId id) const {
  return id.slot < impl_->agents.size() && impl_->agents[id.slot].alive &&
         impl_->agents[id.slot].generation == id.generation;
}

int Crowd::Count() const { return impl_->count; }

void Crowd::SetEnabled(AgentId id, bool enabled) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "SetEnabled");
  if (!agent || agent->enabled == enabled) return;
  agent->enabled = enabled;
  // The walk is dropped in both directions, so an agent enabled again waits for a new destination.
  agent->hasDestination = false;
  agent->arrived = false;
  if (enabled) {
    impl_->Attach(*agent, agent->simulated);
  } else {
    // The crowd's position is saved before detaching, so enabling can put the agent back there.
    if (dtCrowdAgent* native = impl_->Native(*agent)) agent->simulated = ToVec(native->npos);
    impl_->Detach(*agent);
  }
  ++impl_->stamp;
}

bool Crowd::IsEnabled(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "IsEnabled");
  return agent && agent->enabled;
}

bool Crowd::SetDestination(AgentId id, glm::vec3 point) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "SetDestination");
  if (!agent) return false;
  ++impl_->stamp;
  if (!agent->enabled) {
    Log::Warning("[Crowd] SetDestination on disabled agent {}", id.slot);
    return false;
  }
  return impl_->Request(*agent, point);
}

void Crowd::ResetPath(AgentId id) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "ResetPath");
  if (!agent) return;
  if (agent->native >= 0 && impl_->crowd) impl_->crowd->resetMoveTarget(agent->native);
  agent->hasDestination = false;
  agent->arrived = false;
  impl_->ApplyParams(*agent);
  ++impl_->stamp;
}

glm::vec3 Crowd::Destination(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "Destination");
  if (!agent) return glm::vec3(0.0f);
  // Arrival leaves hasDestination set, so an agent that has arrived still reports the end it
  // reached.
  return agent->hasDestination ? agent->destination : agent->position;
}

void Crowd::SetParams(AgentId id, const AgentParams& params) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "SetParams");
  if (!agent) return;
  agent->params = params;
  agent->params.speed = Sanitise(params.speed, 0.0f);
  agent->params.stoppingDistance = Sanitise(params.stoppingDistance, 0.0f);
  impl_->ApplyParams(*agent);
  ++impl_->stamp;
}

const AgentParams& Crowd::Params(AgentId id) const {
  static const AgentParams kNone;
  const Impl::Agent* agent = impl_->Find(id, "Params");
  return agent ? agent->params : kNone;
}

void Crowd::SetSpeed(AgentId id, float speed) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "SetSpeed");
  if (!agent) return;
  // Speed 0 halts the agent but keeps its destination; a later positive speed lets it walk on.
  agent->params.speed = Sanitise(speed, 0.0f);
  impl_->ApplyParams(*agent);
}

float Crowd::Speed(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "Speed");
  return agent ? agent->params.speed : 0.0f;
}

void Crowd::SetStoppingDistance(AgentId id, float distance) {
  Impl::Agent* agent = impl_->Find(id, "SetStoppingDistance");
  // The crowd has no such setting, so nothing is pushed; the next Update reads the value. An agent
  // that has arrived stays arrived.
  if (agent) agent->params.stoppingDistance = Sanitise(distance, 0.0f);
}

bool Crowd::PathPending(AgentId id) const {
  // The method is const, yet this may rebuild the crowd through impl_ when the mesh has changed.
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "PathPending");
  if (!agent || !agent->hasDestination || agent->arrived) return false;
  const dtCrowdAgent* native = impl_->Native(*agent);
  return native && Pending(native->targetState);
}

bool Crowd::HasPath(AgentId id) const {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "HasPath");
  if (!agent || !agent->hasDestination || agent->arrived) return false;
  const dtCrowdAgent* native = impl_->Native(*agent);
  return native && native->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float Crowd::RemainingDistance(AgentId id) const {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "RemainingDistance");
  return agent ? impl_->Remaining(*agent) : 0.0f;
}

bool Crowd::Arrived(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "Arrived");
  return agent && agent->arrived;
}

glm::vec3 Crowd::Position(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "Position");
  return agent ? agent->position : glm::vec3(0.0f);
}

glm::vec3 Crowd::NextPosition(AgentId id) const {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "NextPosition");
  if (!agent) return glm::vec3(0.0f);
  const dtCrowdAgent* native = impl_->Native(*agent);
  // Gives the simulated place even when updatePosition is off, while Position then keeps its last
  // value.
  return native ? ToVec(native->npos) : agent->simulated;
}

glm::vec3 Crowd::Velocity(AgentId id) const {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "Velocity");
  if (!agent || !Impl::Moving(*agent)) return glm::vec3(0.0f);
  const dtCrowdAgent* native = impl_->Native(*agent);
  return native ? ToVec(native->vel) : glm::vec3(0.0f);
}

glm::vec3 Crowd::DesiredVelocity(AgentId id) const {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "DesiredVelocity");
  if (!agent || !Impl::Moving(*agent)) return glm::vec3(0.0f);
  const dtCrowdAgent* native = impl_->Native(*agent);
  // dvel is the velocity wanted before obstacle avoidance adjusts it.
  return native ? ToVec(native->dvel) : glm::vec3(0.0f);
}

void Crowd::Stop(AgentId id) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "Stop");
  if (!agent) return;
  // Destination and path are kept, so Resume continues the same walk.
  agent->stopped = true;
  impl_->ApplyParams(*agent);
}

void Crowd::Resume(AgentId id) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "Resume");
  if (!agent) return;
  agent->stopped = false;
  impl_->ApplyParams(*agent);
}

bool Crowd::IsStopped(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "IsStopped");
  return agent && agent->stopped;
}

void Crowd::Warp(AgentId id, glm::vec3 position) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "Warp");
  if (!agent) return;
  impl_->Detach(*agent);
  agent->hasDestination = false;
  agent->arrived = false;
  agent->position = position;
  if (agent->enabled) {
    bool update = agent->updatePosition;
    // Set for the moment of attaching, so that position takes the snapped mesh point even when
    // updatePosition is normally off.
    agent->updatePosition = true;
    impl_->Attach(*agent, position);
    agent->updatePosition = update;
  }
  ++impl_->stamp;
}

void Crowd::SetUpdatePosition(AgentId id, bool update) {
  impl_->Sync();
  Impl::Agent* agent = impl_->Find(id, "SetUpdatePosition");
  if (!agent) return;
  agent->updatePosition = update;
  if (!update) return;
  const dtCrowdAgent* native = impl_->Native(*agent);
  agent->position = native ? ToVec(native->npos) : agent->simulated;
}

bool Crowd::UpdatesPosition(AgentId id) const {
  const Impl::Agent* agent = impl_->Find(id, "UpdatesPosition");
  return agent && agent->updatePosition;
}

void Crowd::Update(float dt) {
  Impl& impl = *impl_;
  impl.Sync();
  // Cleared before the checks below, so a step that is refused does not report old arrivals again.
  impl.arrivals.clear();
  if (!(dt > 0.0f) || !std::isfinite(dt) || !impl.crowd) return;
  impl.crowd->update(dt, nullptr);
  ++impl.stamp;
  for (std::size_t slot = 0; slot < impl.agents.size(); ++slot) {
    Impl::Agent& agent = impl.agents[slot];
    if (!agent.alive) continue;
    dtCrowdAgent* native = impl.Native(agent);
    if (!native) continue;
    // The step may have given a standing agent a velocity, for instance from separation, so it is
    // zeroed again.
    if (!Impl::Moving(agent)) Impl::Hold(*native);
    agent.simulated = ToVec(native->npos);
    if (agent.updatePosition) agent.position = agent.simulated;
    if (!agent.hasDestination || agent.arrived || native->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    if (!impl.WithinStoppingDistance(agent, *native)) {
      bool nearEnd = Impl::NearEnd(agent, *native);
      if (nearEnd != agent.nearEnd) {
        agent.nearEnd = nearEnd;
        impl.ApplyParams(agent);
      }
      continue;
    }
    // Set before ApplyParams, so Moving is false and the agent halts. The check above skips
    // arrived agents, so each walk is reported once.
    agent.arrived = true;
    impl.crowd->resetMoveTarget(agent.native);
    impl.ApplyParams(agent);
    impl.arrivals.push_back({static_cast<std::uint32_t>(slot), agent.generation});
  }
}

const std::vector<AgentId>& Crowd::Arrivals() const { return impl_->arrivals; }

}  // namespace engine
