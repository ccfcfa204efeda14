#pragma once

#include "engine/core/Maths.h"

namespace engine {
class Random;
}

namespace game {

/// The Euler angles, each in [0, 360), of an orientation drawn uniformly over all orientations:
/// what a banknote tumbles to in flight and a thrown object lands turned by.
engine::Vec3 RandomOrientationAngles(engine::Random& random);

}  // namespace game
