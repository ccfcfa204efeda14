#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavMeshInput.h"

namespace engine::test {

// A flat square floor whose top is at height 0, and walls and blocks standing on it.
inline NavShapeId AddFloor(NavMeshInput& input, float halfSize, glm::vec2 centre = {0.0f, 0.0f}) {
  return input.AddFloorBox(glm::translate(glm::mat4(1.0f), {centre.x, -0.1f, centre.y}),
                           {halfSize, 0.1f, halfSize});
}

// An upright box from `min` to `max` seen from above, 2.5 m tall.
inline NavShapeId AddBlock(NavMeshInput& input, glm::vec2 min, glm::vec2 max, float height = 2.5f) {
  glm::vec2 centre = (min + max) * 0.5f;
  glm::vec2 half = (max - min) * 0.5f;
  return input.AddObstacle(glm::translate(glm::mat4(1.0f), {centre.x, height * 0.5f, centre.y}),
                           {half.x, height * 0.5f, half.y});
}

// A 20 m floor split along z = 0 by a wall with a gap at x in [-1, 1] (filled by the returned
// block) and another gap at x in [7, 9].
struct TwoGaps {
  NavShapeId middleGapBlock = 0;
};

inline TwoGaps AddWallWithTwoGaps(NavMeshInput& input, bool middleOpen) {
  AddFloor(input, 10.0f);
  AddBlock(input, {-10.0f, -0.1f}, {-1.0f, 0.1f});
  AddBlock(input, {1.0f, -0.1f}, {7.0f, 0.1f});
  AddBlock(input, {9.0f, -0.1f}, {10.0f, 0.1f});
  TwoGaps gaps;
  if (!middleOpen) gaps.middleGapBlock = AddBlock(input, {-1.0f, -0.1f}, {1.0f, 0.1f});
  return gaps;
}

}  // namespace engine::test
