#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/core/Signal.h"
#include "game/kit/activators/CollisionActivatorBase.h"

namespace game {

enum class CollisitonType { both = 0, trigger = 1, collision = 2 };
constexpr auto EnumNames(CollisitonType) {
  return std::array<std::string_view, 3>{"both", "trigger", "collision"};
}

/// The main zone: fires the matching `CheckTags` lists when a tagged object comes in and the
/// matching `ExitTags` lists when it leaves (or, carrying `OnObjectDestroy`, goes away). An
/// object whose tags do not match yet is watched, and enters once a matching tag is added.
/// An object that leaves without a matching exit list stays recorded.
class OnEnter_ExitActivator : public CollisionActivatorBase {
 public:
  CollisitonType DetectionType = CollisitonType::both;
  std::vector<Tag_Action> ExitTags;

  std::vector<Tag_Action>& CheckTagsList() { return CheckTags; }
  std::vector<Tag_Action>& ExitTagsList() { return ExitTags; }

  void Enter(engine::Transform* target);
  void Exit(engine::Transform* target);
  void ChekIsEnter(engine::Transform* target);

  void OnTriggerEnter(engine::Transform& other) override;
  void OnTriggerExit(engine::Transform& other) override;
  void OnCollisionEnter(engine::Transform& other) override;
  void OnCollisionExit(engine::Transform& other) override;

  static void Describe(engine::Schema<OnEnter_ExitActivator>& zone);

 private:
  /// This zone's listeners on one object: at most one of each kind.
  struct Watch {
    engine::Connection exit;
    engine::Connection lateTag;
  };
  bool Hears(bool trigger) const;
  void StopWatchingTags(engine::Transform* target);

  std::map<engine::Handle<engine::Transform>, Watch> watches_;
};

}  // namespace game
