#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace game {

/// Dresses a hired worker in the uniform of its kind, so that cleaners, suppliers and the
/// others are told apart at a glance: every part of the body drawn in the staff colour (or a
/// shade of it) is drawn in `colour`, in the same shade. Sits beside the worker's body.
class WorkerUniform : public engine::Component {
 public:
  engine::Color colour{0.18f, 0.62f, 0.62f, 1};

  void OnStart() override;

  static void Describe(engine::Schema<WorkerUniform>& uniform) {
    uniform.Base<engine::Component>().Field("colour", &WorkerUniform::colour);
  }
};

}  // namespace game
