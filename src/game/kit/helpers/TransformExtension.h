#pragma once

#include <string>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

/// Hierarchy helpers: the path name of an object, and the lettered work steps of the work point
/// on a transform (nothing happens when it has none).
class TransformExtension {
 public:
  /// The object's name prefixed by up to `ParentsCount` ancestors' names and slashes; a
  /// negative count walks up to the root.
  static std::string GetUnifiedName(const engine::Object& object, int ParentsCount = -1);
  static void ActivateWorkA(engine::Transform* target);
  static void ActivateWorkB(engine::Transform* target);
  static void ActivateWorC(engine::Transform* target);
  static void ActivateWorD(engine::Transform* target);
};

}  // namespace game
