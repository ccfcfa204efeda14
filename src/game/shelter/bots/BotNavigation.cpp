#include "game/shelter/bots/BotNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/kit/activators/Interact.h"
#include "game/shelter/bots/IBotsSpeed.h"

namespace game {

namespace {

/// The shelter's exit, shared by every bot of the world and kept across scene loads.
struct BotExits {
  std::vector<engine::Handle<engine::Transform>> ExitPoints;
};

// The exit is a doorway, not a spot: only one bot can stand on a spot, and bots leaving
// together would jostle round it for good. One within this reach of it is out.
constexpr float kExitReach = 1.0f;

// Likewise any spot that two bots make for at once (a hobo taking a towel from the shelf that
// a worker is stocking): a bot that has come within a body's width of its destination and then
// gains no ground on it for a while has got as close as it can, and arrives there.
constexpr float kCrowdedSlack = 0.05f;
constexpr float kHeadway = 0.05f;
constexpr double kCrowdedSeconds = 1.5;

}  // namespace

void BotNavigation::OnCreated() {
  if (useSpeedMultiplier && _botsSpeedFeature != nullptr) {
    _modifierConnection = _botsSpeedFeature->ModifierChanged().AddOwned(engine::Handle<engine::Thing>(this),
                                                                        [this] { ReloadSpeed(); });
  }
  engine::NavAgent* walker = object().GetComponent<engine::NavAgent>();
  _agent = walker;
  if (walker != nullptr) {
    walker->updatePosition = false;
    if (config) walker->SetSpeed(config->speed);
    speed = walker->speed;
  } else {
    engine::Log::Error("[BotNavigation] \"{}\" has no navigation agent and cannot walk", object().name);
  }
  _target = &world().CreateObject(object().name + "Target").transform();
  if (goToExit) GoToExit();
  ReloadSpeed();
}

void BotNavigation::OnDestroyed() {
  if (_botsSpeedFeature != nullptr && _modifierConnection)
    _botsSpeedFeature->ModifierChanged().Remove(_modifierConnection);
  if (engine::Transform* marker = _target.Get()) world().Destroy(marker->object());
}

void BotNavigation::Frame(float dt) {
  engine::NavAgent* walker = _agent.Get();
  if (walker == nullptr || !walker->isOnNavMesh()) return;
  if (_isMoving && !walker->pathPending() && walker->remainingDistance() <= walker->stoppingDistance) {
    engine::Vec3 velocity = walker->velocity();
    if (!walker->hasPath() || glm::dot(velocity, velocity) == 0.0f) Arrive();
  }
  if (_isMoving && _leaving && AtExit()) Arrive();
  if (_isMoving) {
    const double now = world().time.time;
    const float remaining = walker->remainingDistance();
    if (walker->pathPending() || walker->isStopped() || IsStuned()) {
      // Held up by something else than other bots: the wait for headway starts again.
      _closestSince = now;
    } else if (remaining < _closest - kHeadway) {
      _closest = remaining;
      _closestSince = now;
    } else if (remaining <= 2 * walker->radius + kCrowdedSlack && now - _closestSince >= kCrowdedSeconds) {
      Arrive();
    }
  }
  transform().SetPosition(
      engine::SmoothDamp(transform().position(), walker->nextPosition(), _velocity, dt, dt));
  if (_isMoving) walker->updateRotation = true;
}

void BotNavigation::Arrive() {
  _isMoving = false;
  // The listeners of this arrival are taken out before they run: those that they add (a new
  // walk's reaction) wait for the next arrival instead of being dropped with them. The list
  // left behind is the moved-from one: empty, and counting its ids on from the last, so a
  // connection kept to a spent listener never names one added afterwards.
  engine::Signal<> arrivalListeners = std::move(onStop.listeners);
  engine::EventList<> wired = onStop;
  wired.Invoke();
  arrivalListeners.Raise();
  _velocity = engine::Vec3(0);
}

void BotNavigation::SetDestination(engine::Vec3 position) {
  engine::Transform* marker = _target.Get();
  if (marker == nullptr) return;
  marker->SetPosition({position.x, transform().position().y, position.z});
  if (!OnChangeDestionation.Empty()) OnChangeDestionation.Raise();
}

void BotNavigation::SetDestination(engine::Transform* point) {
  if (point == nullptr) {
    engine::Log::Error("[BotNavigation] \"{}\" was given no destination", object().name);
    return;
  }
  SetDestination(point->position());
}

void BotNavigation::Go() {
  engine::NavAgent* walker = _agent.Get();
  engine::Transform* marker = _target.Get();
  if (walker == nullptr || marker == nullptr) return;
  walker->SetDestination(marker->position());
  _isMoving = true;
  _leaving = false;
  _closest = std::numeric_limits<float>::infinity();
  _closestSince = world().time.time;
  walker->updateRotation = true;
}

void BotNavigation::GoTo(engine::Transform* point) {
  SetDestination(point);
  Go();
}

void BotNavigation::GoTo(engine::Vec3 position) {
  SetDestination(position);
  Go();
}

void BotNavigation::GoToExit() {
  engine::Transform* exit = Exit(world());
  if (exit == nullptr) {
    engine::Log::Warning("[BotNavigation] \"{}\" has no exit to leave by and stays where it is",
                         object().name);
    return;
  }
  SetDestination(exit);
  Go();
  _leaving = true;
  onStop.AddListener(engine::Handle<engine::Thing>(this), [this] { Kill(); });
}

bool BotNavigation::AtExit() {
  engine::Transform* exit = Exit(world());
  if (exit == nullptr) return false;
  engine::Vec3 offset = exit->position() - transform().position();
  return offset.x * offset.x + offset.z * offset.z <= kExitReach * kExitReach;
}

void BotNavigation::Kill() { world().Destroy(object()); }

void BotNavigation::Stop() {
  if (engine::NavAgent* walker = _agent.Get()) walker->SetStopped(true);
}

bool BotNavigation::Stun() {
  engine::NavAgent* walker = _agent.Get();
  if (walker == nullptr || ImmunityAgainstStunning) return false;
  if (world().time.time < _lastStunTime + ProtectionTimeAfterStunning) return false;
  walker->SetSpeed(0);
  return true;
}

void BotNavigation::UnStun() {
  _lastStunTime = world().time.time;
  if (engine::NavAgent* walker = _agent.Get()) walker->SetSpeed(ModifiedSpeed());
}

void BotNavigation::UpgradeSpead(float NewSpeed) {
  speed = NewSpeed;
  engine::NavAgent* walker = _agent.Get();
  if (walker != nullptr && !IsStuned()) walker->SetSpeed(ModifiedSpeed());
}

void BotNavigation::ReloadSpeed() {
  engine::NavAgent* walker = _agent.Get();
  if (walker != nullptr && walker->speed != 0) walker->SetSpeed(ModifiedSpeed());
}

float BotNavigation::ModifiedSpeed() const {
  if (useSpeedMultiplier && _botsSpeedFeature != nullptr)
    return speed * _botsSpeedFeature->CurrentSpeedModifier();
  return speed;
}

bool BotNavigation::IsStuned() const {
  engine::NavAgent* walker = _agent.Get();
  return walker != nullptr && walker->speed == 0;
}

void BotNavigation::OnStop_AddInteract(Interact* interact) {
  if (interact == nullptr) return;
  engine::Handle<Interact> held(interact);
  onStop.AddListener(engine::Handle<engine::Thing>(interact), [held] {
    if (Interact* live = held.Get()) live->Activate();
  });
}

void BotNavigation::TeleportToPoint(engine::Transform* point) {
  if (point != nullptr) TeleportToPoint(point->position());
}

void BotNavigation::TeleportToPoint(engine::Vec3 position) {
  engine::NavAgent* walker = _agent.Get();
  if (walker != nullptr) walker->SetEnabled(false);
  transform().SetPosition(position);
  if (walker != nullptr) walker->SetEnabled(true);
}

void BotNavigation::AddExitPoint(engine::Transform& exit) {
  auto& exits = exit.object().world().Statics<BotExits>().ExitPoints;
  exits.clear();
  exits.emplace_back(&exit);
}

engine::Transform* BotNavigation::Exit(engine::World& world) {
  auto& exits = world.Statics<BotExits>().ExitPoints;
  return exits.empty() ? nullptr : exits.front().Get();
}

void BotNavigation::Describe(engine::Schema<BotNavigation>& navigation) {
  using Self = BotNavigation;
  navigation.Base<BaseController<HoboSpeedConfig>>()
      .Field("useSpeedMultiplier", &Self::useSpeedMultiplier)
      .Field("goToExit", &Self::goToExit)
      .Field("ImmunityAgainstStunning", &Self::ImmunityAgainstStunning)
      .Field("ProtectionTimeAfterStunning", &Self::ProtectionTimeAfterStunning)
      .Service(&Self::_botsSpeedFeature)
      .Operation("SetDestination", static_cast<void (Self::*)(engine::Transform*)>(&Self::SetDestination))
      .Operation("Go", &Self::Go)
      .Operation("GoTo", static_cast<void (Self::*)(engine::Transform*)>(&Self::GoTo))
      .Operation("GoToExit", &Self::GoToExit)
      .Operation("Kill", &Self::Kill)
      .Operation("Stop", &Self::Stop)
      .Operation("Stun", &Self::Stun)
      .Operation("UnStun", &Self::UnStun)
      .Operation("UpgradeSpead", &Self::UpgradeSpead)
      .Operation("OnStop_AddInteract", &Self::OnStop_AddInteract)
      .Operation("TeleportToPoint", static_cast<void (Self::*)(engine::Transform*)>(&Self::TeleportToPoint))
      .Operation("SetImunitetToStun", &Self::SetImunitetToStun)
      .Operation("IsStuned", &Self::IsStuned);
}

}  // namespace game
