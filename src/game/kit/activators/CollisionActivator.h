#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/kit/activators/ZoneRecords.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// The older all-in-one zone: enter, stay and exit lists, each switchable, for objects
/// carrying any of one list of tags. It hears contacts also while disabled; when disabled or
/// destroyed it lets every live recorded object leave (after dropping its target, so an
/// only-one zone fires no exit then).
class CollisionActivator : public engine::Component, public ZoneRecords {
 public:
  enum class CollisitonType { collision = 0, trigger = 1, both = 2 };

  CollisitonType DetectionType = CollisitonType::collision;
  std::vector<std::shared_ptr<Tag>> CheckTags;
  bool detectEnter = true;
  engine::EventList<engine::Transform*> onEnter;
  bool detectStay = true;
  float StayActivateTimeDelay = 0;
  engine::EventList<engine::Transform*> onStay;
  bool detectExit = true;
  engine::EventList<engine::Transform*> onExit;
  float LastActivated = 0;

  void OnTriggerEnter(engine::Transform& other) override;
  void OnTriggerStay(engine::Transform& other) override;
  void OnTriggerExit(engine::Transform& other) override;
  void OnCollisionEnter(engine::Transform& other) override;
  void OnCollisionStay(engine::Transform& other) override;
  void OnCollisionExit(engine::Transform& other) override;
  void OnDisabled() override { LeaveAll(); }
  void OnDestroyed() override { LeaveAll(); }

  static void Describe(engine::Schema<CollisionActivator>& zone);

 private:
  bool Hears(bool trigger) const;
  bool Matches(engine::Transform* target) const;
  void Enter(engine::Transform* target);
  void Stay(engine::Transform* target);
  void Exit(engine::Transform* target);
  void StopWatching(engine::Transform* target);
  void LeaveAll();

  std::map<engine::Handle<engine::Transform>, engine::Connection> lateTags_;
};

constexpr auto EnumNames(CollisionActivator::CollisitonType) {
  return std::array<std::string_view, 3>{"collision", "trigger", "both"};
}

}  // namespace game
