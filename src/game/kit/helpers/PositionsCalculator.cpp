/*
 * Judges by the sign of a dot product, so an object exactly to the side (dot 0) is not behind.
 */
#include "game/kit/helpers/PositionsCalculator.h"

#include <glm/geometric.hpp>

namespace game {

bool PositionsCalculator::IsBehindTarget(const engine::Transform& target,
                                         const engine::Transform& objectToCheck) {
  engine::Vec3 offset = objectToCheck.position() - target.position();
  float length = glm::length(offset);
  // Coinciding positions give a zero direction, whose dot is 0, instead of a division by zero.
  engine::Vec3 direction = length > 1e-5f ? offset / length : engine::Vec3(0);
  return glm::dot(target.forward(), direction) < 0;
}

}  // namespace game
