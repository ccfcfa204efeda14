#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

/// The recipes for the game's sounds: short, soft one-shots and one looping music track.
struct Recipe {
  std::string name;
  Signal (*make)();
};

class SoundBook {
 public:
  static const std::vector<Recipe>& Recipes();
};

}  // namespace soundgen
