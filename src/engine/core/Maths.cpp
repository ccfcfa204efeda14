/*
 * Converts between Euler angles, directions and quaternions, and moves values step by step towards
 * a target. The two Euler functions depend on the same rotation order, so one cannot change
 * without the other. MoveTowards and RotateTowards return the target itself once it is within
 * reach, so repeated steps land on it exactly.
 */
#include "engine/core/Maths.h"

#include <cmath>

namespace engine {

Quat QuatFromEuler(Vec3 degrees) {
  Vec3 r = glm::radians(degrees);
  Quat yaw = glm::angleAxis(r.y, kUp);
  Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat roll = glm::angleAxis(r.z, kForward);
  return yaw * pitch * roll;
}

Vec3 EulerFromQuat(Quat q) {
  q = glm::normalize(q);
  // Inverse of yaw * pitch * roll (Y, X, Z order).
  float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
  float pitch;
  float yaw;
  float roll;
  // Near 90 degrees of pitch, yaw and roll turn about the same axis; yaw takes the whole turn and
  // roll is set to 0.
  if (std::fabs(sinPitch) >= 0.99999f) {
    pitch = std::copysign(glm::half_pi<float>(), sinPitch);
    yaw = 2.0f * std::atan2(q.y, q.w);
    roll = 0;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    roll = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {NormalizeDegrees(glm::degrees(pitch)), NormalizeDegrees(glm::degrees(yaw)),
          NormalizeDegrees(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float length = glm::length(forward);
  // Written as a negation so that a NaN length also gives the identity.
  if (!(length > 1e-6f)) return Quat(1, 0, 0, 0);
  forward /= length;
  Vec3 right = glm::cross(up, forward);
  // Looking straight along `up` leaves no sideways direction: with both at (0, 1, 0) the
  // substitute gives right = (1, 0, 0).
  if (glm::length(right) < 1e-6f) right = glm::cross(Vec3(0, 0, -1), forward);
  right = glm::normalize(right);
  Vec3 trueUp = glm::cross(forward, right);
  glm::mat3 basis(right, trueUp, forward);
  return glm::normalize(glm::quat_cast(basis));
}

float NormalizeDegrees(float degrees) {
  float result = std::fmod(degrees, 360.0f);
  if (result < 0) result += 360.0f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which is outside the range.
  if (result >= 360.0f) result = 0;
  return result;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDelta || distance == 0) return target;
  return current + delta / distance * maxDelta;
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  // q and -q are the same rotation, so the sign is dropped to measure the shorter way.
  float dot = std::fabs(glm::dot(current, target));
  float angle = glm::degrees(2.0f * std::acos(std::fmin(dot, 1.0f)));
  if (angle <= maxDegrees || angle == 0) return target;
  return glm::slerp(current, target, maxDegrees / angle);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) for the spring's decay: x = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 result = target + (change + temp) * decay;
  // Never overshoot: past the target means at the target, at rest relative to it.
  if (glm::dot(target - current, result - target) > 0) {
    result = target;
    velocity = Vec3(0);
  }
  return result;
}

}  // namespace engine
