#pragma once

#include <memory>

#include "game/shelter/workers/Shuttle.h"

namespace game {

class Tag;

/// A shuttle between one item source and one put point, served by tag: while it wears
/// `WorkingTag` the scene's components at either end fill or empty its carry. It fills up,
/// carries the load to the put point, and goes back for more once its carry is empty there.
class StageActor : public Shuttle {
 public:
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Transform> ItemPutPoint;
  std::shared_ptr<Tag> WorkingTag;

  void OnCreated() override;
  void OnStart() override;
  void GoToNextPoint() override;

  void StartWorking();
  void StopWorking();

  static void Describe(engine::Schema<StageActor>& shuttle);

 private:
  void GetItems();
  void ItemTaken();
};

}  // namespace game
