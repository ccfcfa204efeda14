/*
 * Wraps a Bullet dynamics world behind ids that carry a slot and a generation. CreateBody
 * validates a description, builds the Bullet objects and stores them in a slot, and later calls
 * resolve their id through it. Step advances kinematic bodies, runs one Bullet step with layer
 * filtering and steep contacts levelled, then turns the contact manifolds into reports that stay
 * until the next step. Ray and overlap queries use the same world and return ids. Bodies are in
 * Bullet's world only while enabled, and changes to filter, trigger flag or radius take them out
 * and add them again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {

// Collision pairs closer than this still count as touching, so a body resting on another
// (which the solver keeps a hair apart or a hair inside) does not flicker in and out.
constexpr float kTouchSlop = 0.01f;
// Upper limit for a box's collision margin; MakePrimitive lowers it for small boxes.
constexpr float kBoxMargin = 0.04f;
// Caps the length of a ray, so an infinite `maxDistance` still gives a finite end point.
constexpr float kMaxRayDistance = 1.0e5f;

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes the scalar part of a quaternion last and glm's constructor takes it first, so the
// order changes in both directions.
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A rotation need not have unit length, since Bullet divides by the squared length when it builds
// the matrix, but a length near zero describes no rotation and is refused.
bool Usable(const Pose& pose) {
  const glm::quat& q = pose.rotation;
  const bool finite = std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
  return Finite(pose.position) && finite && glm::dot(q, q) > 1.0e-12f;
}

// Bullet scales the effect of forces and impulses per axis by this vector, so 0 holds an axis
// still and 1 leaves it free.
btVector3 Factor(glm::bvec3 locked) {
  return {locked.x ? 0.0f : 1.0f, locked.y ? 0.0f : 1.0f, locked.z ? 0.0f : 1.0f};
}

/// The world's record of one body; Bullet's objects point back to it through their user
/// pointer. Members are ordered so the rigid body goes before its shape, and a compound
/// before its parts.
struct Body {
  BodyId id;
  BodyKind kind = BodyKind::Static;
  std::uint32_t layer = 0;
  std::uint32_t mask = kAllLayers;
  bool trigger = false;
  bool enabled = true;
  // Set only for dynamic bodies; CreateBody ignores the request for the other kinds.
  bool character = false;
  // Zero for static and kinematic bodies, which Bullet takes to mean that nothing can push them.
  float mass = 0.0f;
  std::uint64_t userData = 0;
  // Bullet does not move kinematic bodies by itself, so the velocity is kept here and Step applies
  // it.
  glm::vec3 kinematicVelocity{0.0f};
  // Owns the children of a compound, because btCompoundShape keeps only raw pointers to them.
  // Empty for a single primitive.
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> rigid;
};

// Gives null for an object without a user pointer, such as the query sphere, and callers treat
// that as no body.
const Body* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<const Body*>(object->getUserPointer()) : nullptr;
}

const Body* BodyOf(const btBroadphaseProxy* proxy) {
  return proxy ? BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

// Mask 0b0101 holds layers 0 and 2. The layer must be below 32, as a wider shift is undefined;
// CreateBody and SetCollisionFilter check this.
bool OnLayer(std::uint32_t mask, std::uint32_t layer) { return ((mask >> layer) & 1u) != 0; }

// Both masks must agree before the kinds matter. Two static bodies never pair, a trigger pairs
// with anything else, and two solid bodies need at least one dynamic: a solid kinematic door
// ignores a static wall, but a kinematic trigger detects it.
bool ShouldPair(const Body& a, const Body& b) {
  if (!OnLayer(a.mask, b.layer) || !OnLayer(b.mask, a.layer)) return false;
  if (a.kind == BodyKind::Static && b.kind == BodyKind::Static) return false;
  if (a.trigger || b.trigger) return true;
  return a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
}

bool QuerySees(const Body* body, std::uint32_t layerMask, QueryTriggers triggers) {
  return body && OnLayer(layerMask, body->layer) && (triggers == QueryTriggers::Include || !body->trigger);
}

/// Decides which pairs the broadphase keeps, so filtered pairs never reach the narrowphase.
struct PairFilter : btOverlapFilterCallback {
  // Bullet asks this callback instead of comparing its own group and mask bits, so ShouldPair
  // alone decides.
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const Body* a = BodyOf(proxy0);
    const Body* b = BodyOf(proxy1);
    return a && b && ShouldPair(*a, *b);
  }
};

/// Collects every hit along a ray without shortening it.
struct AllRayHits : btCollisionWorld::RayResultCallback {
  struct Hit {
    const Body* body;
    float fraction;
    btVector3 normal;
  };
  AllRayHits(std::uint32_t layerMask, QueryTriggers triggers) : layerMask_(layerMask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(proxy), layerMask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_collisionObject = result.m_collisionObject;
    // Some shapes report the normal in the object's own space, so it is turned by the object's
    // rotation to give callers world space.
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back({BodyOf(result.m_collisionObject), result.m_hitFraction, normal});
    // Returning the untouched fraction, still 1, tells Bullet to keep testing the full ray.
    return m_closestHitFraction;
  }

  std::vector<Hit> hits;

 private:
  std::uint32_t layerMask_;
  QueryTriggers triggers_;
};

/// Keeps the nearest hit along a ray, shortening the ray as it goes.
struct NearestRayHit : btCollisionWorld::RayResultCallback {
  NearestRayHit(std::uint32_t layerMask, QueryTriggers triggers)
      : layerMask_(layerMask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(proxy), layerMask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Until a body is recorded any hit is taken, even one at fraction 1, the very end of the ray.
    // After that only a strictly nearer hit replaces it.
    if (body && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    // Shortening the ray lets Bullet pass over whatever lies beyond this hit.
    m_closestHitFraction = result.m_hitFraction;
    body = BodyOf(result.m_collisionObject);
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  const Body* body = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  std::uint32_t layerMask_;
  QueryTriggers triggers_;
};

/// Collects the bodies that a query object overlaps.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject* query, std::uint32_t layerMask, QueryTriggers triggers)
      : query_(query), layerMask_(layerMask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(proxy), layerMask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                           const btCollisionObjectWrapper* wrap1, int, int) override {
    // A positive distance is a gap, so a body counts only when it touches or overlaps the query.
    if (point.getDistance() > 0.0f) return 0;
    // Bullet may hand over the two objects in either order, so the one that is not the query is
    // picked.
    const btCollisionObject* other =
        wrap0->getCollisionObject() == query_ ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    // A body can be recorded once per contact point; OverlapSphere removes the repeats.
    if (const Body* body = BodyOf(other)) bodies.push_back(body->id);
    return 0;
  }

  std::vector<BodyId> bodies;

 private:
  const btCollisionObject* query_;
  std::uint32_t layerMask_;
  QueryTriggers triggers_;
};

/// The dynamics world with one addition: before the solver runs, contacts that would lift
/// a character up a steep surface are turned level, so the surface acts as a wall.
class SlopeLimitedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void solveConstraints(btContactSolverInfo& info) override {
    // Has to come first: the solver builds its constraints from the contact normals and distances
    // changed here.
    LevelSteepContacts();
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

 private:
  // cos(45 degrees): contacts whose normal leans further from up than this are walls.
  static constexpr float kGroundCosine = 0.7071f;

  void LevelSteepContacts() {
    btDispatcher* dispatcher = getDispatcher();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
      const Body* a = BodyOf(manifold->getBody0());
      const Body* b = BodyOf(manifold->getBody1());
      // Triggers have no response to correct, and pairs without a character keep their true
      // normals.
      if (!a || !b || (!a->character && !b->character) || a->trigger || b->trigger) continue;
      // The normal points from body 1 towards body 0; flip it to point at the character.
      const float towardsCharacter = a->character ? 1.0f : -1.0f;
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        btManifoldPoint& point = manifold->getContactPoint(p);
        const btVector3 normal = point.m_normalWorldOnB;
        const float up = normal.y() * towardsCharacter;
        // At or below zero the contact pushes the character sideways or down, as a wall or ceiling
        // does, and from the cosine upwards it is ground. Only slopes between the two are changed.
        if (up <= 0.0f || up >= kGroundCosine) continue;
        btVector3 level(normal.x(), 0.0f, normal.z());
        const float length = level.length();
        // Without a horizontal part there is no direction to level towards, and the division below
        // would blow up.
        if (length < 1.0e-4f) continue;
        level /= length;
        // The depth is measured again along the new direction. A normal of (0.8, 0.6, 0) at
        // distance -0.05 separates the points by (-0.04, -0.03, 0), so the levelled normal (1, 0,
        // 0) gets distance -0.04.
        point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(level);
        point.m_normalWorldOnB = level;
      }
    }
  }
};

// Returns null for a usable shape and otherwise the text for the log. The tests are written so
// that NaN fails them too.
const char* Problem(const Shape& shape) {
  const auto positive = [](float value) { return std::isfinite(value) && value > 0.0f; };
  switch (shape.kind) {
    case ShapeKind::Box:
      if (!positive(shape.halfExtents.x) || !positive(shape.halfExtents.y) || !positive(shape.halfExtents.z))
        return "box half extents must be positive";
      return nullptr;
    case ShapeKind::Sphere:
      return positive(shape.radius) ? nullptr : "sphere radius must be positive";
    case ShapeKind::Capsule:
      if (!positive(shape.radius)) return "capsule radius must be positive";
      // Any finite height will do, because MakePrimitive clamps a capsule shorter than its caps.
      return std::isfinite(shape.height) ? nullptr : "capsule height must be finite";
    case ShapeKind::Compound:
      // Reached for a compound nested inside another, since the check of the whole description
      // handles the outer one itself.
      return "a compound part must be a box, sphere or capsule";
  }
  return "unknown shape";
}

// Runs before anything is built, so a refused description leaves the world unchanged. Mass is
// checked only for dynamic bodies, because the others are given zero.
const char* Problem(const BodyDesc& desc) {
  if (desc.shape.kind == ShapeKind::Compound) {
    if (desc.parts.empty()) return "a compound needs at least one part";
    for (const ShapePart& part : desc.parts) {
      if (const char* problem = Problem(part.shape)) return problem;
      if (!Usable({part.position, part.rotation})) return "a compound part's pose must be finite";
    }
  } else if (const char* problem = Problem(desc.shape)) {
    return problem;
  }
  if (!Usable(desc.pose)) return "pose must be finite";
  if (desc.layer >= kLayerCount) return "layer must be 0..31";
  if (desc.kind == BodyKind::Dynamic && !(std::isfinite(desc.mass) && desc.mass > 0.0f))
    return "a dynamic body needs a positive mass";
  if (!(std::isfinite(desc.linearDamping) && desc.linearDamping >= 0.0f)) return "damping must be 0 or more";
  if (!std::isfinite(desc.friction) || !std::isfinite(desc.restitution))
    return "friction and restitution must be finite";
  return nullptr;
}

std::unique_ptr<btCollisionShape> MakePrimitive(const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
      const float smallest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
      // The margin may take at most a quarter of the thinnest half extent: 0.05 gives 0.0125,
      // while 0.5 would give 0.125 and is held to 0.04. The outer size of the box stays the same.
      box->setMargin(std::min(kBoxMargin, 0.25f * smallest));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ShapeKind::Capsule:
      // Bullet measures a capsule between the centres of its caps. Radius 0.35 and whole height
      // 1.8 give 1.1, and a height below two radii gives 0, which is a sphere.
      return std::make_unique<btCapsuleShape>(shape.radius,
                                              std::max(0.0f, shape.height - 2.0f * shape.radius));
    case ShapeKind::Compound:
      break;
  }
  return nullptr;
}

void MakeShape(const BodyDesc& desc, Body& body) {
  if (desc.shape.kind != ShapeKind::Compound) {
    body.shape = MakePrimitive(desc.shape);
    return;
  }
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(desc.parts.size()));
  for (const ShapePart& part : desc.parts) {
    // The shapes live on the heap, so the raw pointers given to the compound stay valid when the
    // vector grows.
    body.parts.push_back(MakePrimitive(part.shape));
    compound->addChildShape(ToBt(Pose{part.position, part.rotation}), body.parts.back().get());
  }
  body.shape = std::move(compound);
}

// Continuous collision keeps small fast bodies from passing through walls; it only starts
// when a body moves more than half its smallest half size in one step.
void UpdateMotionLimits(Body& body) {
  if (body.kind != BodyKind::Dynamic) return;
  btVector3 low;
  btVector3 high;
  btTransform identity;
  identity.setIdentity();
  // Bounds are taken at the identity transform, so the limits depend on the shape and not on how
  // the body is turned.
  body.shape->getAabb(identity, low, high);
  const btVector3 size = high - low;
  const float smallest = 0.5f * std::min({size.x(), size.y(), size.z()});
  // For a sphere of radius 0.1 the smallest half size is 0.1, so both the threshold and the swept
  // radius become 0.05.
  body.rigid->setCcdMotionThreshold(0.5f * smallest);
  body.rigid->setCcdSweptSphereRadius(0.5f * smallest);
}

// Inertia follows from shape and mass, so this must run again whenever the shape changes, as
// SetSphereRadius does.
void UpdateMass(Body& body) {
  if (body.kind != BodyKind::Dynamic) return;
  btVector3 inertia(0, 0, 0);
  body.shape->calculateLocalInertia(body.mass, inertia);
  body.rigid->setMassProps(body.mass, inertia);
  body.rigid->updateInertiaTensor();
}

}  // namespace

// Order of members matters: the world points to the configuration, dispatcher, broadphase and
// solver, so these are declared before it and destroyed after it.
struct PhysicsWorld::Impl {
  struct Slot {
    std::unique_ptr<Body> body;
    // Starts at 1, so a default id, whose generation is 0, matches no slot.
    std::uint32_t generation = 1;
  };

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SlopeLimitedWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  // One sphere reused by OverlapSphere, which sets its radius and place on each call. It is never
  // added to the world.
  btSphereShape queryShape{1.0f};
  btCollisionObject queryObject;

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::size_t count = 0;
  ContactTracker tracker;
  std::vector<ContactTracker::Pair> touching;
  std::vector<ContactReport> contacts;

  Impl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static bodies only move when posed, and posing updates their bounds directly.
    world.setForceUpdateAllAabbs(false);
    // Set before any body is added, since pairs are filtered at the moment they form.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    queryObject.setCollisionShape(&queryShape);
  }

  ~Impl() {
    for (Slot& slot : slots) {
      // Only enabled bodies are in the world. They are taken out here because the slots are
      // destroyed before the world, which would otherwise be left pointing at freed bodies.
      if (slot.body && slot.body->enabled) world.removeRigidBody(slot.body->rigid.get());
    }
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Logs an error naming `caller` when the id matches no body. The last condition covers retired
  // slots, whose generation still matches the last id although the body is gone.
  Body* Find(BodyId id, const char* caller) const {
    if (id.index < slots.size() && slots[id.index].generation == id.generation && slots[id.index].body)
      return slots[id.index].body.get();
    Log::Error("[PhysicsWorld] {}: no body {}:{}", caller, id.index, id.generation);
    return nullptr;
  }

  void Add(Body& body) {
    world.addRigidBody(body.rigid.get(), static_cast<int>(1u << body.layer), static_cast<int>(body.mask));
    // Bodies that can move never sleep, so a body at rest inside a trigger keeps reporting.
    if (body.kind != BodyKind::Static) body.rigid->forceActivationState(DISABLE_DEACTIVATION);
  }

  void Remove(Body& body) { world.removeRigidBody(body.rigid.get()); }

  // Taking the body out and back in drops its broadphase pairs and contact points, so its
  // new filter, trigger flag or shape is judged afresh by the next step.
  void Refresh(Body& body) {
    // A disabled body is outside the world and gets its new settings when it is next added.
    if (!body.enabled) return;
    Remove(body);
    Add(body);
  }

  // Reduces the manifolds to pairs of ids. One pair may be listed more than once, and the tracker
  // removes the repeats.
  void GatherContacts() {
    touching.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      const int points = manifold->getNumContacts();
      // A manifold can exist for bodies that are merely near each other, so one without points is
      // no contact.
      if (points == 0) continue;
      const Body* a = BodyOf(manifold->getBody0());
      const Body* b = BodyOf(manifold->getBody1());
      if (!a || !b) continue;
      const bool trigger = a->trigger || b->trigger;
      // With a gap of 0.005 a solid pair counts as touching but a trigger pair does not: a trigger
      // needs contact or real overlap.
      const float limit = trigger ? 0.0f : kTouchSlop;
      bool touches = false;
      for (int p = 0; p < points && !touches; ++p)
        touches = manifold->getContactPoint(p).getDistance() <= limit;
      if (!touches) continue;
      // The tracker expects the lower id first, whichever order Bullet stored the bodies in.
      const auto [low, high] = std::minmax(a->id, b->id);
      touching.push_back({low, high, trigger});
    }
    tracker.Update(touching, contacts);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  if (!Finite(gravity)) {
    Log::Error("[PhysicsWorld] SetGravity: gravity must be finite");
    return;
  }
  // Bullet passes the value on to bodies in its world; a disabled body receives it when it is
  // added again.
  impl_->world.setGravity(ToBt(gravity));
}

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl_->world.getGravity()); }

// A description that fails the checks is logged and gives the default id, which names no body.
BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  if (const char* problem = Problem(desc)) {
    Log::Error("[PhysicsWorld] CreateBody: {}", problem);
    return {};
  }
  Impl& im = *impl_;
  auto body = std::make_unique<Body>();
  body->kind = desc.kind;
  body->layer = desc.layer;
  body->mask = desc.mask;
  body->trigger = desc.isTrigger;
  body->character = desc.character && desc.kind == BodyKind::Dynamic;
  body->enabled = desc.enabled;
  body->userData = desc.userData;
  body->mass = desc.kind == BodyKind::Dynamic ? desc.mass : 0.0f;
  MakeShape(desc, *body);

  // There is no motion state, so Bullet starts from the transform set below and GetPose reads the
  // body's own transform. Inertia is filled in later by UpdateMass.
  btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, body->shape.get());
  info.m_startWorldTransform = ToBt(desc.pose);
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  info.m_linearDamping = desc.linearDamping;
  body->rigid = std::make_unique<btRigidBody>(info);
  btRigidBody& rigid = *body->rigid;
  // The record is on the heap, so this pointer stays good when its owner moves into the slot and
  // when the slot list grows.
  rigid.setUserPointer(body.get());
  int flags = rigid.getCollisionFlags();
  if (desc.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  // Bullet still detects the overlap but the solver applies no push.
  if (desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rigid.setCollisionFlags(flags);
  if (desc.kind == BodyKind::Dynamic) {
    UpdateMass(*body);
    UpdateMotionLimits(*body);
    rigid.setAngularFactor(Factor(desc.character ? glm::bvec3(true) : desc.lockRotation));
    rigid.setLinearFactor(Factor(desc.lockPosition));
    if (!desc.gravity) {
      // The flag is needed as well as the zero: without it Bullet would give the body the world's
      // gravity each time it is added, including on Refresh and SetEnabled.
      rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      rigid.setGravity(btVector3(0, 0, 0));
    }
  }

  std::uint32_t index;
  if (!im.freeSlots.empty()) {
    // The slot freed last is reused first, and it already carries the raised generation.
    index = im.freeSlots.back();
    im.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(im.slots.size());
    im.slots.emplace_back();
  }
  Impl::Slot& slot = im.slots[index];
  // Set before the body enters the world, because contact reports and queries read the id from
  // this record.
  body->id = {index, slot.generation};
  slot.body = std::move(body);
  if (slot.body->enabled) im.Add(*slot.body);
  ++im.count;
  return slot.body->id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "DestroyBody");
  if (!body) return;
  // Bullet must let go of the rigid body before the record is freed below.
  if (body->enabled) im.Remove(*body);
  // No Exit is reported for a destroyed body, so whoever counts overlaps has to handle its removal
  // separately.
  im.tracker.Forget(id);
  Impl::Slot& slot = im.slots[id.index];
  slot.body.reset();
  --im.count;
  // A slot whose generation would wrap is retired, so old ids can never match again.
  if (slot.generation == std::numeric_limits<std::uint32_t>::max()) return;
  // After 4:1 is destroyed, the next body in slot 4 is 4:2 and the old id finds nothing.
  ++slot.generation;
  im.freeSlots.push_back(id.index);
}

// Makes the same test as Impl::Find without logging, for callers that expect the id may be gone.
bool PhysicsWorld::Contains(BodyId id) const {
  const auto& slots = impl_->slots;
  return id.index < slots.size() && slots[id.index].generation == id.generation && slots[id.index].body;
}

std::size_t PhysicsWorld::BodyCount() const { return impl_->count; }

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "SetEnabled");
  // A repeated call must stop here, since adding a body twice or removing one that is out would
  // break the world's lists.
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (enabled) {
    im.Add(*body);
  } else {
    im.Remove(*body);
    // Touching pairs end without an Exit. If the body is enabled again in the same place, the next
    // step reports them as Enter.
    im.tracker.Forget(id);
  }
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
  const Body* body = impl_->Find(id, "IsEnabled");
  return body && body->enabled;
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "SetTrigger");
  if (!body || body->trigger == trigger) return;
  body->trigger = trigger;
  int flags = body->rigid->getCollisionFlags();
  flags = trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                  : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->rigid->setCollisionFlags(flags);
  // Pairs depend on the flag, so they are formed afresh. The tracker compares the flag too: a pair
  // that still touches gets an Exit with the old flag and an Enter with the new one.
  im.Refresh(*body);
}

bool PhysicsWorld::IsTrigger(BodyId id) const {
  const Body* body = impl_->Find(id, "IsTrigger");
  return body && body->trigger;
}

void PhysicsWorld::SetCollisionFilter(BodyId id, std::uint32_t layer, std::uint32_t mask) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "SetCollisionFilter");
  if (!body) return;
  if (layer >= kLayerCount) {
    Log::Error("[PhysicsWorld] SetCollisionFilter: layer {} is not 0..31", layer);
    return;
  }
  body->layer = layer;
  body->mask = mask;
  // The filter is asked only when a pair forms, so existing pairs have to be dropped for the new
  // layer and mask to count.
  im.Refresh(*body);
}

void PhysicsWorld::SetSphereRadius(BodyId id, float radius) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "SetSphereRadius");
  if (!body) return;
  // The cast below relies on this check. Compounds are refused too, even when their only part is a
  // sphere.
  if (body->shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
    Log::Error("[PhysicsWorld] SetSphereRadius: body {}:{} is not a sphere", id.index, id.generation);
    return;
  }
  if (!(std::isfinite(radius) && radius > 0.0f)) {
    Log::Error("[PhysicsWorld] SetSphereRadius: radius must be positive");
    return;
  }
  static_cast<btSphereShape*>(body->shape.get())->setUnscaledRadius(radius);
  // Inertia and the continuous collision limits were derived from the old radius.
  UpdateMass(*body);
  UpdateMotionLimits(*body);
  // Adding the body again also recomputes its bounds, which the step does not do for a static
  // body.
  im.Refresh(*body);
}

// Moves the body but leaves its velocity and cached contacts alone, unlike Teleport.
void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "SetPose");
  if (!body) return;
  if (!Usable(pose)) {
    Log::Error("[PhysicsWorld] SetPose: pose must be finite");
    return;
  }
  const btTransform transform = ToBt(pose);
  body->rigid->setWorldTransform(transform);
  // A kinematic body keeps its previous transform until the step, which turns the move
  // into a velocity that pushes dynamic bodies out of its way.
  if (body->kind != BodyKind::Kinematic) body->rigid->setInterpolationWorldTransform(transform);
  // Static bounds are not refreshed during the step, and queries made before it also need the new
  // place.
  if (body->enabled) im.world.updateSingleAabb(body->rigid.get());
}

Pose PhysicsWorld::GetPose(BodyId id) const {
  const Body* body = impl_->Find(id, "GetPose");
  // An unknown id gives the default pose, at the origin and unrotated.
  if (!body) return {};
  const btTransform& transform = body->rigid->getWorldTransform();
  return {ToGlm(transform.getOrigin()), ToGlm(transform.getRotation())};
}

void PhysicsWorld::Teleport(BodyId id, const Pose& pose) {
  Impl& im = *impl_;
  Body* body = im.Find(id, "Teleport");
  if (!body) return;
  if (!Usable(pose)) {
    Log::Error("[PhysicsWorld] Teleport: pose must be finite");
    return;
  }
  btRigidBody& rigid = *body->rigid;
  const btTransform transform = ToBt(pose);
  const btVector3 zero(0, 0, 0);
  rigid.setWorldTransform(transform);
  // Setting both transforms alike hides the jump, so a kinematic body gains no velocity from it.
  rigid.setInterpolationWorldTransform(transform);
  rigid.setLinearVelocity(zero);
  rigid.setAngularVelocity(zero);
  rigid.setInterpolationLinearVelocity(zero);
  rigid.setInterpolationAngularVelocity(zero);
  rigid.clearForces();
  body->kinematicVelocity = glm::vec3(0.0f);
  if (body->enabled) {
    im.world.updateSingleAabb(&rigid);
    // Discards contact points computed at the old place so they cannot push the body at the new
    // one. The tracker keeps its pairs, so the next step reports Exit for those that no longer
    // touch.
    im.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(), &im.dispatcher);
  }
}

void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec3 velocity) {
  Body* body = impl_->Find(id, "SetLinearVelocity");
  if (!body) return;
  if (!Finite(velocity)) {
    Log::Error("[PhysicsWorld] SetLinearVelocity: velocity must be finite");
    return;
  }
  switch (body->kind) {
    case BodyKind::Static:
      Log::Error("[PhysicsWorld] SetLinearVelocity: body {}:{} is static", id.index, id.generation);
      return;
    case BodyKind::Kinematic:
      // Kept until it is changed or the body is teleported; Step turns it into movement.
      body->kinematicVelocity = velocity;
      return;
    case BodyKind::Dynamic:
      // Setting a velocity directly bypasses Bullet's factors, so they are applied here. With y
      // locked, (2, 5, 0) becomes (2, 0, 0).
      body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
      return;
  }
}

glm::vec3 PhysicsWorld::GetLinearVelocity(BodyId id) const {
  const Body* body = impl_->Find(id, "GetLinearVelocity");
  if (!body) return glm::vec3(0.0f);
  switch (body->kind) {
    case BodyKind::Static:
      return glm::vec3(0.0f);
    case BodyKind::Kinematic:
      // This is the velocity that was set; movement made through SetPose does not show up in it.
      return body->kinematicVelocity;
    case BodyKind::Dynamic:
      return ToGlm(body->rigid->getLinearVelocity());
  }
  return glm::vec3(0.0f);
}

BodyKind PhysicsWorld::Kind(BodyId id) const {
  const Body* body = impl_->Find(id, "Kind");
  // An unknown id reads as Static, so use Contains first where the difference matters.
  return body ? body->kind : BodyKind::Static;
}

std::uint64_t PhysicsWorld::UserData(BodyId id) const {
  const Body* body = impl_->Find(id, "UserData");
  // Zero is also the default user data, so it does not prove that the body is missing.
  return body ? body->userData : 0;
}

void PhysicsWorld::Step(float dt) {
  if (!(std::isfinite(dt) && dt > 0.0f)) {
    Log::Error("[PhysicsWorld] Step: dt must be positive, got {}", dt);
    return;
  }
  Impl& im = *impl_;
  // Cleared only once `dt` is accepted, so a refused step leaves the last reports in place.
  im.contacts.clear();
  for (Impl::Slot& slot : im.slots) {
    Body* body = slot.body.get();
    if (!body || !body->enabled || body->kind != BodyKind::Kinematic) continue;
    if (body->kinematicVelocity == glm::vec3(0.0f)) continue;
    btTransform transform = body->rigid->getWorldTransform();
    // Velocity 2 over a step of 0.02 moves the body 0.04. Only the world transform changes, so
    // Bullet derives the pushing velocity from the difference to the previous one. Rotation is
    // left as it is.
    transform.setOrigin(transform.getOrigin() + ToBt(body->kinematicVelocity) * dt);
    body->rigid->setWorldTransform(transform);
  }
  // No sub-steps: exactly one step of dt, so the caller owns the fixed time step.
  im.world.stepSimulation(dt, 0, dt);
  // Must follow the step, which is what brings the manifolds up to date.
  im.GatherContacts();
}

// The reference shows the latest step only, and its contents change on the next one.
const std::vector<ContactReport>& PhysicsWorld::Contacts() const { return impl_->contacts; }

std::vector<RayHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             std::uint32_t layerMask, std::size_t maxHits,
                                             QueryTriggers triggers) const {
  const float length = glm::length(direction);
  // Written with negated comparisons so that a NaN length or distance also gives an empty result,
  // as does a zero direction.
  if (maxHits == 0 || !Finite(origin) || !std::isfinite(length) || !(length > 0.0f) || !(maxDistance > 0.0f))
    return {};
  const glm::vec3 unit = direction / length;
  // Fractions are relative to this length, so the same value must turn them back into distances
  // below.
  const float reach = std::min(maxDistance, kMaxRayDistance);
  AllRayHits callback(layerMask, triggers);
  impl_->world.rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);

  auto& hits = callback.hits;
  // A compound reports each part it crosses; keep the nearest per body, then order by distance.
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    // Sorting by body and then fraction puts each body's nearest hit first, which is the one
    // `unique` keeps.
    return std::pair(x.body->id, x.fraction) < std::pair(y.body->id, y.fraction);
  });
  hits.erase(
      std::unique(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.body == y.body; }),
      hits.end());
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    // Equal distances are ordered by id, so the result does not depend on the order Bullet found
    // them in.
    return std::pair(x.fraction, x.body->id) < std::pair(y.fraction, y.body->id);
  });

  std::vector<RayHit> result;
  result.reserve(std::min(maxHits, hits.size()));
  for (const auto& hit : hits) {
    // The limit applies after sorting, so the nearest bodies are the ones kept.
    if (result.size() == maxHits) break;
    // A fraction of 0.25 on a reach of 10 is a distance of 2.5.
    const float distance = hit.fraction * reach;
    result.push_back({hit.body->id, origin + unit * distance, glm::normalize(ToGlm(hit.normal)), distance});
  }
  return result;
}

std::optional<RayHit> PhysicsWorld::RaycastFirst(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
  const float length = glm::length(direction);
  if (!Finite(origin) || !std::isfinite(length) || !(length > 0.0f) || !(maxDistance > 0.0f)) return {};
  const glm::vec3 unit = direction / length;
  const float reach = std::min(maxDistance, kMaxRayDistance);
  NearestRayHit callback(layerMask, triggers);
  impl_->world.rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);
  // No visible body lies on the ray, so there is no hit to convert.
  if (!callback.body) return {};
  const float distance = callback.m_closestHitFraction * reach;
  return RayHit{callback.body->id, origin + unit * distance, glm::normalize(ToGlm(callback.normal)),
                distance};
}

// Moves and resizes the shared query sphere although the method is const, so two calls on one
// world must not run at the same time.
std::vector<BodyId> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                                QueryTriggers triggers) const {
  if (!Finite(center) || !(std::isfinite(radius) && radius > 0.0f)) return {};
  Impl& im = *impl_;
  im.queryShape.setUnscaledRadius(radius);
  btTransform transform;
  transform.setIdentity();
  transform.setOrigin(ToBt(center));
  im.queryObject.setWorldTransform(transform);
  OverlapCollector callback(&im.queryObject, layerMask, triggers);
  im.world.contactTest(&im.queryObject, callback);
  // Puts repeated ids side by side for `unique` and gives callers an order by id.
  std::sort(callback.bodies.begin(), callback.bodies.end());
  callback.bodies.erase(std::unique(callback.bodies.begin(), callback.bodies.end()), callback.bodies.end());
  // A member of a local is not moved on return by itself, so the explicit move avoids copying the
  // list.
  return std::move(callback.bodies);
}

}  // namespace engine
