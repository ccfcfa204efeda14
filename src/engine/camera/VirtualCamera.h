#pragma once

#include <vector>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

/// A place the camera may be: it follows a target at an offset and looks at another, with
/// damping per axis. The brain shows the enabled one of highest priority and blends between them.
class VirtualCamera : public Component {
 public:
  int priority = 10;
  Handle<Transform> follow;
  Handle<Transform> lookAt;
  Vec3 followOffset{0, 12, -9};
  /// Seconds to catch up on each axis; 0 follows at once.
  Vec3 damping{0.2f, 0.2f, 0.2f};
  float fieldOfView = 40;

  void SetFollow(Transform* target) { follow = target; }
  void SetLookAt(Transform* target) { lookAt = target; }
  void SetPriority(int value) { priority = value; }
  /// Jumps to where it wants to be, with no damping (after a teleport or a new target).
  void Snap();

  /// Where this camera is this frame and where it looks.
  Vec3 Position() const { return position_; }
  Quat Rotation() const { return rotation_; }
  void Advance(float dt);

  static void Describe(Schema<VirtualCamera>& camera);

 private:
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  bool placed_ = false;
};

/// Lives on the real camera: picks the enabled virtual camera of highest priority (the last
/// enabled wins a tie) and blends to it over `blendTime` with a smooth curve.
class CameraBrain : public Component {
 public:
  float blendTime = 0.8f;
  bool unscaled = false;

  VirtualCamera* Live() const { return live_.Get(); }
  bool IsBlending() const { return blend_ < 1; }
  void LateFrame(float dt);

  static void Describe(Schema<CameraBrain>& brain);

 private:
  Handle<VirtualCamera> live_;
  std::vector<VirtualCamera*> candidates_;
  Vec3 fromPosition_{0};
  Quat fromRotation_{1, 0, 0, 0};
  float fromFov_ = 40;
  float blend_ = 1;
};

}  // namespace engine
