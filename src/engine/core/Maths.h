#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA colour.
using Color = glm::vec4;

/// The world is right-handed with y up. Things face +z, so their right hand points to -x.
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{-1, 0, 0};

/// Euler angles in degrees, applied as Z, then X, then Y (roll, pitch, yaw), read back in [0, 360).
Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(Quat rotation);
/// The rotation that looks along `forward` with `up` as near to up as it can; identity for a
/// zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
/// Rotates towards `target` by at most `maxDegrees`.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
/// One step of a critically damped spring from `current` towards `target`: `velocity` is the
/// spring's state, kept by the caller between steps; `smoothTime` is roughly the time to get
/// there. A step of 0 (paused) leaves both where they are.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
