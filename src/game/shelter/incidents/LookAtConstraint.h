#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object turned towards a weighted blend of source transforms, at its own height:
/// the incidents' guide arrows. A source that is gone, or has no weight, is left out; with no
/// source left the object keeps its last facing. With `follow` set, the object first takes
/// that transform's position plus `followOffset` (an arrow that hovers over the player).
class LookAtConstraint : public engine::Component {
 public:
  struct Source {
    engine::Handle<engine::Transform> sourceTransform;
    float weight = 1;

    static void Describe(engine::Schema<Source>& source) {
      source.Field("sourceTransform", &Source::sourceTransform).Field("weight", &Source::weight);
    }
  };

  std::vector<Source> sources;
  float weight = 1;
  engine::Handle<engine::Transform> follow;
  engine::Vec3 followOffset{0, 0, 0};

  /// Makes `target` the first source, with `sourceWeight`.
  void SetSource(int index, engine::Transform* target, float sourceWeight);
  void LateFrame(float dt);

  static void Describe(engine::Schema<LookAtConstraint>& constraint);
};

}  // namespace game
