/*
 * Ties the scene's surfaces, obstacles and agents to one navigation mesh and one crowd. Surfaces
 * and obstacles enter their boxes into the shared input when enabled and set the dirty flag;
 * Refresh picks up moved transforms and rebuilds the mesh if the flag is set. Frame drops dead
 * entries, refreshes the mesh, steps the crowd, copies the results to the transforms and then
 * raises arrival signals. Agent commands join the crowd on demand, while agent queries fall back
 * to neutral values outside it.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The box a surface or obstacle stands for, in its object's space: its own size, else the
/// box collider beside it.
std::pair<Vec3, Vec3> BoxOf(const Component& component, Vec3 size, Vec3 center) {
  // Only x and z decide whether the component's own size counts. Otherwise the box collider
  // supplies both size and center, replacing the center passed in, and without one a unit box is
  // used.
  if (size.x > 0 && size.z > 0) return {size, center};
  if (auto* collider = component.object().GetComponent<Collider>();
      collider != nullptr && collider->shape == ColliderShape::Box) {
    return {collider->size, collider->center};
  }
  return {Vec3(1), center};
}

// The offset is applied before the object's own transform, so it turns and scales with the object:
// with a scale of 2, a center of (0, 1, 0) lies 2 units from the object's origin.
Mat4 BoxMatrix(const Transform& transform, Vec3 center) {
  return transform.localToWorld() * glm::translate(Mat4(1), center);
}

}  // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world) {}
NavigationSystem::~NavigationSystem() = default;

// Created on first use, so Frame can stop after refreshing the mesh as long as nothing has asked
// for a crowd.
Crowd& NavigationSystem::crowd() {
  if (!crowd_) crowd_ = std::make_unique<Crowd>(mesh_);
  return *crowd_;
}

void NavigationSystem::Refresh() {
  // Surfaces and obstacles that moved since the last look.
  for (auto& handle : surfaces_) {
    // A transform version that differs from the stored one means the object moved since its shape
    // was last placed.
    if (NavSurface* surface = handle.Get();
        surface != nullptr && surface->version_ != surface->transform().version()) {
      auto [size, center] = BoxOf(*surface, surface->size, Vec3(0));
      input_.SetTransform(surface->shape_, BoxMatrix(surface->transform(), center));
      surface->version_ = surface->transform().version();
      dirty_ = true;
    }
  }
  for (auto& handle : obstacles_) {
    if (NavObstacle* obstacle = handle.Get();
        obstacle != nullptr && obstacle->version_ != obstacle->transform().version()) {
      auto [size, center] = BoxOf(*obstacle, obstacle->size, obstacle->center);
      input_.SetTransform(obstacle->shape_, BoxMatrix(obstacle->transform(), center));
      obstacle->version_ = obstacle->transform().version();
      dirty_ = true;
    }
  }
  if (!dirty_) return;
  dirty_ = false;
  // Build returns false when there is no floor, and built_ then stays false, so the next change
  // tries a full build again. After one success, changes go through Update.
  if (!built_) {
    built_ = mesh_.Build(input_);
  } else {
    mesh_.Update(input_);
  }
}

void NavigationSystem::Frame(float dt) {
  std::erase_if(surfaces_, [](const auto& handle) { return !handle.IsAlive(); });
  std::erase_if(obstacles_, [](const auto& handle) { return !handle.IsAlive(); });
  // An agent that joined early and was switched off or destroyed before its enable step
  // gives its place in the crowd back here.
  std::erase_if(agents_, [this](const JoinedAgent& joined) {
    NavAgent* agent = joined.agent.Get();
    // The entry keeps its own copy of the id, so the place in the crowd can be released even when
    // the component no longer exists. A component that is still there has its id cleared, which
    // makes CrowdOrNull treat it as not joined.
    bool gone = agent == nullptr || !agent->enabled() || !agent->object().activeInHierarchy();
    if (gone && crowd_ && crowd_->Contains(joined.id)) crowd_->Remove(joined.id);
    if (gone && agent != nullptr) agent->id_ = AgentId{};
    return gone;
  });
  // Comes before the crowd step so that agents move on a mesh that already includes this frame's
  // changes.
  Refresh();
  if (!crowd_) return;
  crowd_->Update(dt);
  for (auto& joined : agents_) {
    NavAgent* agent = joined.agent.Get();
    if (agent == nullptr || !crowd_->Contains(agent->id_)) continue;
    Transform& transform = agent->transform();
    if (agent->updatePosition) transform.SetPosition(crowd_->Position(agent->id_));
    Vec3 velocity = crowd_->Velocity(agent->id_);
    // Dropping the vertical part keeps agents upright on slopes. Below a speed of 0.05 the heading
    // is left alone, since the direction of a near-zero velocity means little.
    velocity.y = 0;
    if (agent->updateRotation && glm::length(velocity) > 0.05f && dt > 0) {
      Quat wanted = LookRotation(velocity);
      // The turning step scales with the frame time: an angularSpeed of 120 and a dt of 0.05 pass
      // a step of 6.
      transform.SetRotation(RotateTowards(transform.rotation(), wanted, agent->angularSpeed * dt));
    }
  }
  // Signals are raised after the loop above has written the transforms, so listeners see this
  // frame's positions.
  auto arrivals = crowd_->Arrivals();
  for (AgentId arrived : arrivals) {
    for (auto& joined : agents_) {
      NavAgent* agent = joined.agent.Get();
      if (agent != nullptr && joined.id == arrived) agent->arrivedSignal.Raise();
    }
  }
}

// --- Surfaces and obstacles ------------------------------------------------------------------

void NavSurface::OnEnabled() {
  auto& navigation = world().GetSystem<NavigationSystem>();
  auto [box, center] = BoxOf(*this, size, Vec3(0));
  // BoxOf gives full sizes and the input takes half extents: a 4 by 6 floor is passed as 2 by 3.
  shape_ = navigation.input_.AddFloorBox(BoxMatrix(transform(), center), box * 0.5f);
  // Remembering the version here keeps the next Refresh from taking the new shape for a moved one.
  version_ = transform().version();
  navigation.surfaces_.emplace_back(this);
  navigation.dirty_ = true;
}

void NavSurface::OnDisabled() {
  auto& navigation = world().GetSystem<NavigationSystem>();
  // Without its shape the floor is gone from the input, but the mesh changes only when the dirty
  // flag set below leads Refresh to rebuild it.
  navigation.input_.Remove(shape_);
  std::erase(navigation.surfaces_, Handle<NavSurface>(this));
  navigation.dirty_ = true;
}

void NavSurface::Describe(Schema<NavSurface>& surface) {
  surface.Base<Component>().Field("size", &NavSurface::size);
}

void NavObstacle::OnEnabled() {
  auto& navigation = world().GetSystem<NavigationSystem>();
  // Unlike a surface, an obstacle has its own center, which applies unless BoxOf falls back to the
  // collider's.
  auto [box, middle] = BoxOf(*this, size, center);
  shape_ = navigation.input_.AddObstacle(BoxMatrix(transform(), middle), box * 0.5f);
  version_ = transform().version();
  navigation.obstacles_.emplace_back(this);
  navigation.dirty_ = true;
}

void NavObstacle::OnDisabled() {
  auto& navigation = world().GetSystem<NavigationSystem>();
  navigation.input_.Remove(shape_);
  std::erase(navigation.obstacles_, Handle<NavObstacle>(this));
  navigation.dirty_ = true;
}

void NavObstacle::Describe(Schema<NavObstacle>& obstacle) {
  obstacle.Base<Component>().Field("size", &NavObstacle::size).Field("center", &NavObstacle::center);
}

// --- Agents ----------------------------------------------------------------------------------

AgentParams NavAgent::Params() const {
  AgentParams params;
  params.radius = radius;
  params.height = height;
  params.speed = speed;
  params.acceleration = acceleration;
  params.stoppingDistance = stoppingDistance;
  return params;
}

// Looks the agent up without joining it, so the queries below can use it freely. The Contains
// check also covers an id that the crowd no longer holds.
Crowd* NavAgent::CrowdOrNull() const {
  auto* navigation = world().FindSystem<NavigationSystem>();
  if (navigation == nullptr) return nullptr;
  Crowd& crowd = navigation->crowd();
  return crowd.Contains(id_) ? &crowd : nullptr;
}

// Returns the crowd with this agent in it, adding the agent first if needed, or null when it
// cannot join. Commands go through here, so one given early is not lost.
Crowd* NavAgent::JoinedCrowd() {
  if (Crowd* crowd = CrowdOrNull()) return crowd;
  // A component listed before the agent may send it in its own creation step, before the
  // agent's enable step has run: join the crowd then, as long as the agent is to be active.
  if (!enabled() || !object().activeInHierarchy() || IsDestroying()) return nullptr;
  auto& navigation = world().GetSystem<NavigationSystem>();
  // Brings the mesh up to date with the surfaces enabled so far before the agent is placed on it.
  navigation.Refresh();
  id_ = navigation.crowd().Add(transform().position(), Params());
  // A refused agent is not listed, and its empty id makes the next command try again.
  if (!id_) return nullptr;
  navigation.agents_.push_back({Handle<NavAgent>(this), id_});
  return &navigation.crowd();
}

// An agent that already joined through an early command keeps its place, because JoinedCrowd
// returns before adding it again.
void NavAgent::OnEnabled() { JoinedCrowd(); }

void NavAgent::OnDisabled() {
  auto& navigation = world().GetSystem<NavigationSystem>();
  // Testing the id first avoids creating a crowd just to leave it.
  if (id_ && navigation.crowd().Contains(id_)) navigation.crowd().Remove(id_);
  id_ = AgentId{};
  std::erase_if(navigation.agents_,
                [this](const auto& joined) { return joined.agent == Handle<NavAgent>(this); });
}

bool NavAgent::SetDestination(Vec3 point) {
  Crowd* crowd = JoinedCrowd();
  return crowd != nullptr && crowd->SetDestination(id_, point);
}
void NavAgent::ResetPath() {
  if (Crowd* crowd = JoinedCrowd()) crowd->ResetPath(id_);
}
void NavAgent::SetSpeed(float value) {
  // Stored before joining, so an agent that joins in the next line already starts with the new
  // speed through Params.
  speed = value;
  if (Crowd* crowd = JoinedCrowd()) crowd->SetSpeed(id_, value);
}
void NavAgent::SetStopped(bool stopped) {
  if (Crowd* crowd = JoinedCrowd()) stopped ? crowd->Stop(id_) : crowd->Resume(id_);
}
// An agent outside the crowd counts as stopped.
bool NavAgent::isStopped() const {
  Crowd* crowd = CrowdOrNull();
  return crowd == nullptr || crowd->IsStopped(id_);
}
bool NavAgent::pathPending() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr && crowd->PathPending(id_);
}
bool NavAgent::hasPath() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr && crowd->HasPath(id_);
}
// Zero is also the answer outside the crowd, so it does not prove arrival; arrived() tells the two
// apart.
float NavAgent::remainingDistance() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr ? crowd->RemainingDistance(id_) : 0;
}
bool NavAgent::arrived() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr && crowd->Arrived(id_);
}
Vec3 NavAgent::velocity() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr ? crowd->Velocity(id_) : Vec3(0);
}
Vec3 NavAgent::desiredVelocity() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr ? crowd->DesiredVelocity(id_) : Vec3(0);
}
// Outside the crowd the agent's own position stands in, as it does for destination().
Vec3 NavAgent::nextPosition() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr ? crowd->NextPosition(id_) : transform().position();
}
Vec3 NavAgent::destination() const {
  Crowd* crowd = CrowdOrNull();
  return crowd != nullptr ? crowd->Destination(id_) : transform().position();
}
// Asks the mesh directly, so it works for an agent that has not joined, and allows 0.5 metres
// instead of the default 0.1.
bool NavAgent::isOnNavMesh() const {
  auto* navigation = world().FindSystem<NavigationSystem>();
  return navigation != nullptr && navigation->mesh().IsOnMesh(transform().position(), 0.5f);
}
void NavAgent::Warp(Vec3 position) {
  // The transform moves first because JoinedCrowd adds a new agent at the transform's position.
  transform().SetPosition(position);
  if (Crowd* crowd = JoinedCrowd()) crowd->Warp(id_, position);
}

void NavAgent::Describe(Schema<NavAgent>& agent) {
  agent.Base<Component>()
      .Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius)
      .Field("height", &NavAgent::height)
      .Field("updatePosition", &NavAgent::updatePosition)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Operation("SetSpeed", &NavAgent::SetSpeed)
      .Operation("SetStopped", &NavAgent::SetStopped)
      .Operation("ResetPath", &NavAgent::ResetPath);
}

}  // namespace engine
