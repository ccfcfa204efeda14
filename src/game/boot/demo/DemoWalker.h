#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

/// Walks a visitor round a list of points on the navigation mesh, pausing at each.
class DemoWalker : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> points;
  float pauseSeconds = 1.5f;

  void OnStart() override;
  void Frame(float dt);

  static void Describe(engine::Schema<DemoWalker>& walker);

 private:
  engine::Task Walk();
};

}  // namespace game
