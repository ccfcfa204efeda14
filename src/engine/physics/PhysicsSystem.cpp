/*
 * Mirrors enabled colliders as simulation bodies and carries poses and contacts between the two.
 * Add builds a body whose user data encodes the collider's handle, and Find decodes it again for
 * contacts and queries. Each physics step pushes poses changed in the scene into the simulation,
 * steps it, writes dynamic poses back and then calls the contact handlers. A transform version
 * stored per collider tells outside moves from the simulation's own. Handlers may destroy objects,
 * so colliders and components are held by handle and resolved again before use.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Bakes the object's scale into the shape. With scale (2, 3, 1), a sphere of radius 0.5 takes the
// largest axis and becomes 1.5, a capsule of radius 0.5 and height 2 becomes radius 1 and height
// 6, and a unit box gets half extents (1, 1.5, 0.5).
Shape ShapeOf(const Collider& collider, Vec3 scale) {
  // Mirrored objects have negative scale, while shape sizes must be positive.
  scale = glm::abs(scale);
  float widest = std::max(scale.x, scale.z);
  switch (collider.shape) {
    case ColliderShape::Sphere:
      return Shape::Sphere(collider.radius * std::max({scale.x, scale.y, scale.z}));
    case ColliderShape::Capsule:
      return Shape::Capsule(collider.radius * widest, collider.height * scale.y);
    case ColliderShape::Box:
      break;
  }
  return Shape::Box(collider.size * scale * 0.5f);
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {}
PhysicsSystem::~PhysicsSystem() = default;

// Reads the collider, its transform and an optional Rigidbody once, at creation. Without a
// Rigidbody the description keeps its default kind, Static.
void PhysicsSystem::Add(Collider& collider) {
  Transform& transform = collider.transform();
  auto* body = collider.object().GetComponent<Rigidbody>();
  BodyDesc desc;
  Shape shape = ShapeOf(collider, transform.lossyScale());
  Vec3 scaledCenter = collider.center * transform.lossyScale();
  // A shape is always centred on its body's origin, so an offset centre needs a compound with one
  // displaced part. The offset is scaled but not rotated, because the body's pose rotates it.
  if (glm::length(scaledCenter) > 0) {
    desc.shape.kind = ShapeKind::Compound;
    desc.parts.push_back({shape, scaledCenter, Quat(1, 0, 0, 0)});
  } else {
    desc.shape = shape;
  }
  desc.pose = {transform.position(), transform.rotation()};
  desc.isTrigger = collider.isTrigger;
  desc.layer = static_cast<uint32_t>(collider.object().layer);
  if (body != nullptr) {
    desc.kind = body->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    desc.mass = body->mass;
    desc.gravity = body->useGravity;
    desc.lockRotation = glm::bvec3(body->freezeRotation || body->character);
    desc.character = body->character;
    desc.linearDamping = body->drag;
    // Friction multiplies between two bodies, so zero here removes it from the character's
    // contacts whatever the other surface has.
    if (body->character) desc.friction = 0;
  }
  // The slot goes in the upper 32 bits and the generation in the lower: slot 3, generation 2 gives
  // 0x0000000300000002. Find must split it the same way.
  desc.userData = (static_cast<uint64_t>(collider.SlotIndex()) << 32) | collider.Generation();
  collider.body_ = simulation_.CreateBody(desc);
  // The body was just created at this pose, so the next sync has nothing to copy.
  collider.syncedVersion_ = transform.version();
  colliders_.emplace_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
  // The body may not exist if CreateBody refused the description, and DestroyBody logs an error
  // for an unknown id.
  if (simulation_.Contains(collider.body_)) simulation_.DestroyBody(collider.body_);
  collider.body_ = BodyId{};
  std::erase(colliders_, Handle<Collider>(&collider));
}

// Gives null when the body is gone or when the handle packed into its user data no longer
// resolves.
Collider* PhysicsSystem::Find(BodyId body) {
  if (!simulation_.Contains(body)) return nullptr;
  uint64_t data = simulation_.UserData(body);
  return Handle<Collider>::FromRaw(static_cast<uint32_t>(data >> 32), static_cast<uint32_t>(data)).Get();
}

void PhysicsSystem::BeforePhysicsStep(float) { SyncFromScene(); }

void PhysicsSystem::SyncFromScene() {
  // Dropping dead handles first is what lets the loop below use each collider without a null test.
  std::erase_if(colliders_, [](const Handle<Collider>& handle) { return !handle.IsAlive(); });
  for (auto& handle : colliders_) {
    Collider* collider = handle.Get();
    Transform& transform = collider->transform();
    if (transform.version() == collider->syncedVersion_) continue;
    // Something other than the simulation moved it: take the new pose.
    Pose pose{transform.position(), transform.rotation()};
    if (simulation_.Kind(collider->body_) == BodyKind::Dynamic) {
      // Teleport zeroes the velocity, so it is read before and put back after; a walking body that
      // is turned or moved by script keeps its speed.
      Vec3 velocity = simulation_.GetLinearVelocity(collider->body_);
      simulation_.Teleport(collider->body_, pose);
      simulation_.SetLinearVelocity(collider->body_, velocity);
    } else {
      // For a kinematic body SetPose leaves the previous transform in place, so the step sees the
      // move as motion and pushes dynamic bodies.
      simulation_.SetPose(collider->body_, pose);
    }
    collider->syncedVersion_ = transform.version();
  }
}

void PhysicsSystem::PhysicsStep(float dt) {
  // Poses that physics-step callbacks changed (a turn, a teleport) go in before the simulation.
  SyncFromScene();
  simulation_.Step(dt);
  for (auto& handle : colliders_) {
    Collider* collider = handle.Get();
    // Only dynamic bodies are written back; static and kinematic ones take their pose from the
    // scene.
    if (collider == nullptr || simulation_.Kind(collider->body_) != BodyKind::Dynamic) continue;
    Pose pose = simulation_.GetPose(collider->body_);
    collider->transform().SetPositionAndRotation(pose.position, pose.rotation);
    // Taken after the write, so the next sync does not mistake the simulation's own result for an
    // outside move.
    collider->syncedVersion_ = collider->transform().version();
  }
  // Copy first: a report may destroy bodies or make new ones.
  reports_.assign(simulation_.Contacts().begin(), simulation_.Contacts().end());
  for (const auto& report : reports_) {
    Collider* a = Find(report.a);
    Collider* b = Find(report.b);
    if (a == nullptr || b == nullptr) continue;
    // Handlers run by the first report may destroy either side. The second collider is followed by
    // handle and the first is looked up again by its body id before the pair is reported the other
    // way round.
    Handle<Collider> second(b);
    Report(*a, *b, report.phase, report.trigger);
    if (Collider* stillB = second.Get(); stillB != nullptr && Find(report.a) != nullptr) {
      Report(*stillB, *Find(report.a), report.phase, report.trigger);
    }
  }
}

// Calls the handler matching the phase and trigger flag on each component of `self`, passing the
// transform of `other`.
void PhysicsSystem::Report(Collider& self, Collider& other, ContactPhase phase, bool trigger) {
  Object& object = self.object();
  Handle<Transform> otherTransform(&other.transform());
  // Reports reach disabled components too; each test for its own flag where it matters.
  // The components are held by handle, as one may destroy another; the list is used as a stack,
  // by index, so that a report made from inside a handler keeps the outer one's entries.
  const size_t first = reportTargets_.size();
  for (const auto& component : object.components()) reportTargets_.emplace_back(component.get());
  const size_t end = reportTargets_.size();
  for (size_t i = first; i < end; ++i) {
    // Each handle was made from a component, so what it still resolves to is that component:
    // a plain cast, not the checked one that resolving it as a component would make.
    Component* component = static_cast<Component*>(reportTargets_[i].Get());
    Transform* with = otherTransform.Get();
    // Checked on every turn, because the handler called just before may have destroyed this
    // component or the other object.
    if (component == nullptr || with == nullptr || component->IsDestroying()) continue;
    // An exception ends only the handler that threw it; the remaining components still get the
    // contact.
    try {
      if (trigger) {
        if (phase == ContactPhase::Enter) component->OnTriggerEnter(*with);
        if (phase == ContactPhase::Stay) component->OnTriggerStay(*with);
        if (phase == ContactPhase::Exit) component->OnTriggerExit(*with);
      } else {
        if (phase == ContactPhase::Enter) component->OnCollisionEnter(*with);
        if (phase == ContactPhase::Stay) component->OnCollisionStay(*with);
        if (phase == ContactPhase::Exit) component->OnCollisionExit(*with);
      }
    } catch (const std::exception& error) {
      Log::Error("[{}] Contact of \"{}\" stopped: {}", component->type().name, object.name, error.what());
    }
  }
  reportTargets_.resize(first);
}

// Hits whose collider no longer resolves are dropped after `maxHits` was applied, so the result
// can be shorter than the limit.
std::vector<PhysicsSystem::Hit> PhysicsSystem::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                          uint32_t layerMask, size_t maxHits) {
  std::vector<Hit> hits;
  for (const auto& hit : simulation_.RaycastAll(origin, direction, maxDistance, layerMask, maxHits)) {
    if (Collider* collider = Find(hit.body)) hits.push_back({collider, hit.point, hit.normal, hit.distance});
  }
  return hits;
}

std::optional<PhysicsSystem::Hit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                         uint32_t layerMask) {
  auto hit = simulation_.RaycastFirst(origin, direction, maxDistance, layerMask);
  if (!hit) return std::nullopt;
  Collider* collider = Find(hit->body);
  // A nearest body without a live collider ends the query empty; the ray does not go on to the
  // next one.
  if (collider == nullptr) return std::nullopt;
  return Hit{collider, hit->point, hit->normal, hit->distance};
}

// The pointers are raw and last only as long as the colliders do, so resolve them to handles
// before running code that may destroy objects.
std::vector<Collider*> PhysicsSystem::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
  std::vector<Collider*> found;
  for (BodyId body : simulation_.OverlapSphere(center, radius, layerMask)) {
    if (Collider* collider = Find(body)) found.push_back(collider);
  }
  return found;
}

// --- Components ------------------------------------------------------------------------------

void Collider::OnEnabled() { world().GetSystem<PhysicsSystem>().Add(*this); }
// Disabling destroys the body, so enabling again builds a new one from the fields as they are
// then, starting at rest.
void Collider::OnDisabled() { world().GetSystem<PhysicsSystem>().Remove(*this); }

void Collider::SetRadius(float newRadius) {
  // Stored even without a body, so a disabled collider picks the new radius up when Add next
  // builds its shape.
  radius = newRadius;
  auto& physics = world().GetSystem<PhysicsSystem>();
  if (shape == ColliderShape::Sphere && physics.simulation().Contains(body_)) {
    physics.simulation().SetSphereRadius(
        body_, radius * std::max({transform().lossyScale().x, transform().lossyScale().y,
                                  transform().lossyScale().z}));
  }
}

void Collider::SetTrigger(bool trigger) {
  isTrigger = trigger;
  auto& physics = world().GetSystem<PhysicsSystem>();
  if (physics.simulation().Contains(body_)) physics.simulation().SetTrigger(body_, trigger);
}

void Collider::Describe(Schema<Collider>& collider) {
  collider.Base<Component>()
      .Field("shape", &Collider::shape)
      .Field("size", &Collider::size)
      .Field("center", &Collider::center)
      .Field("radius", &Collider::radius)
      .Field("height", &Collider::height)
      .Field("isTrigger", &Collider::isTrigger)
      .Operation("SetRadius", &Collider::SetRadius)
      .Operation("SetTrigger", &Collider::SetTrigger);
}

// The body belongs to the collider, not to the Rigidbody, so an object without a collider reports
// zero.
Vec3 Rigidbody::velocity() const {
  auto* collider = object().GetComponent<Collider>();
  if (collider == nullptr) return Vec3(0);
  return world().GetSystem<PhysicsSystem>().simulation().GetLinearVelocity(collider->body());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  auto* collider = object().GetComponent<Collider>();
  auto& simulation = world().GetSystem<PhysicsSystem>().simulation();
  if (collider != nullptr && simulation.Contains(collider->body()))
    simulation.SetLinearVelocity(collider->body(), velocity);
}

void Rigidbody::Teleport(Vec3 position) {
  // The transform moves even when there is no body to follow it.
  transform().SetPosition(position);
  auto* collider = object().GetComponent<Collider>();
  auto& simulation = world().GetSystem<PhysicsSystem>().simulation();
  if (collider != nullptr && simulation.Contains(collider->body())) {
    // Puts the body there at once and stops it. The stored version stays old, so the next sync
    // repeats the teleport while keeping any velocity set in between.
    simulation.Teleport(collider->body(), {position, transform().rotation()});
  }
}

// PhysicsSystem::Add copies these fields into the body description when the collider is enabled.
void Rigidbody::Describe(Schema<Rigidbody>& body) {
  body.Base<Component>()
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("mass", &Rigidbody::mass)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Field("character", &Rigidbody::character)
      .Field("drag", &Rigidbody::drag);
}

}  // namespace engine
