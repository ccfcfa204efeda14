#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/EventList.h"
#include "engine/scene/References.h"
#include "engine/scene/Transform.h"

namespace engine {
class World;
}

namespace game {

enum class TriggerType { All = 0, FirstOnly = 1 };
constexpr auto EnumNames(TriggerType) { return std::array<std::string_view, 2>{"All", "FirstOnly"}; }

/// What every zone keeps of the objects inside it, and the one rule by which a zone decides
/// whether a list fires for an object: an only-one zone serves just its target object, and a
/// first-only zone fires only while at most one live object is recorded (the first to come
/// in, the last to leave).
class ZoneRecords {
 public:
  bool only_one = false;
  TriggerType trigerType = TriggerType::All;
  /// Live objects recorded, as counted at the last firing.
  int objectsOnTriger = 0;
  std::vector<engine::Handle<engine::Transform>> colliders;
  engine::Handle<engine::Transform> TargetTransform;

  template <typename T>
  static void DescribeRecords(engine::Schema<T>& schema) {
    schema.Field("only_one", &ZoneRecords::only_one)
        .Field("trigerType", &ZoneRecords::trigerType)
        .Field("TargetTransform", &ZoneRecords::TargetTransform);
  }

 protected:
  void Record(engine::Transform* target);
  void Forget(engine::Transform* target);
  void TakeAsTarget(engine::Transform* target) {
    if (only_one && !TargetTransform) TargetTransform = target;
  }
  void ReleaseTarget(engine::Transform* target) {
    if (TargetTransform == engine::Handle<engine::Transform>(target)) TargetTransform = nullptr;
  }
  /// Whether a stay zone may fire again: once per `delay` of game time for the whole zone.
  static bool StayDue(engine::World& world, float lastActivated, float delay);
  /// Applies the firing rule and, when it allows, invokes `list` with `target`.
  void Fire(engine::EventList<engine::Transform*>& list, engine::Transform* target);
};

}  // namespace game
