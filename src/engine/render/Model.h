#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"

namespace engine {

class Mesh;

/// One rounded primitive of a model, placed in the model's own space.
struct ModelPart {
  /// RoundedBox, Box, Cylinder, Cone, Sphere, Capsule or Plane.
  std::string shape = "RoundedBox";
  Vec3 size{1, 1, 1};
  /// Corner radius of a rounded box; radius of a cylinder, cone, sphere or capsule.
  float radius = 0.1f;
  Color colour{1, 1, 1, 1};
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
  Vec3 scale{1, 1, 1};
  /// Set by code that composes parts itself; replaces position, rotation and scale.
  std::optional<Mat4> matrix;

  static void Describe(Schema<ModelPart>& part);
};

/// A model composed of rounded primitives: the game's toy-like furniture, rooms and props are
/// all made this way, so the content describes them in a few lines and no art files are needed.
class Model : public Asset {
 public:
  std::vector<ModelPart> parts;

  /// Builds one merged mesh of all parts; empty when a part names an unknown shape.
  Mesh Build() const;
  static void Describe(Schema<Model>& model);
};

}  // namespace engine
