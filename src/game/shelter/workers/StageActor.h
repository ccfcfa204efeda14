#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Carry;
class Tag;

/// A shuttle between one item source and one put point, served by tag: while it wears
/// `WorkingTag` the scene's components at either end fill or empty its carry. It fills up,
/// carries the load to the put point, and goes back for more once its carry is empty there.
class StageActor : public engine::Component {
 public:
  engine::Handle<engine::Transform> DockPoint;
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Transform> ItemPutPoint;
  std::shared_ptr<Tag> WorkingTag;
  engine::Handle<Carry> carry;
  bool isCollecting = false;
  engine::Handle<BotNavigation> navigation;

  bool isBusy() const { return _isBusy; }
  engine::Animator* Animator();

  void OnCreated() override;
  void OnStart() override;

  void GoToNextPoint();
  void StartWorking();
  void StopWorking();

  static void Describe(engine::Schema<StageActor>& shuttle);

 private:
  void GetItems();
  void ItemTaken();

  engine::Handle<engine::Animator> _animator;
  bool _isBusy = false;
  engine::Task _capacityWatch;
};

}  // namespace game
