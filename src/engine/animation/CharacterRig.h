#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/CharacterLook.h"
#include "engine/animation/Skeleton.h"

namespace engine {

enum class Shape { RoundedBox, Capsule, Sphere, Cylinder };

/// One primitive of a character's body, for the mesh builder. `size` is the full extent along
/// each local axis (a capsule's y is its whole length, caps included; a sphere may be squashed
/// into an ellipsoid). `offset` places the shape's centre in the space of `bone`; `rounding`
/// is the corner radius of a rounded box.
struct BodyPart {
  Shape shape = Shape::RoundedBox;
  glm::vec3 size{1.0f};
  glm::vec4 colour{1.0f};
  std::string bone;
  glm::mat4 offset{1.0f};
  float rounding = 0.0f;
};

/// A person built from rounded primitives: the skeleton the clips animate and the parts that
/// ride on its bones. Metres, y up, facing +z, the character's left on +x, feet on y = 0.
/// Bones: root, hips, spine, head, arm_l, forearm_l, arm_r, forearm_r, leg_l, shin_l, leg_r,
/// shin_r. Arms and legs hang along -y from their joints, so a rotation about x swings them
/// (negative is forwards).
class CharacterRig {
 public:
  std::shared_ptr<const Skeleton> skeleton;
  std::vector<BodyPart> parts;
  /// Top of the head (or hat) above the ground.
  float height = 0.0f;

  static CharacterRig Build(const CharacterLook& look);
  /// The standard skeleton at average build, for checking clips and controllers.
  static std::shared_ptr<const Skeleton> StandardSkeleton();
};

}  // namespace engine
