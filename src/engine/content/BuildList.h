#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace engine {

/// The scenes of the game in build order, read from "BuildList": the first is where a run begins.
class BuildList : public Asset {
 public:
  std::vector<std::string> scenes;
  static void Describe(Schema<BuildList>& list) {
    list.Field("scenes", &BuildList::scenes, FieldUse::Required);
  }
};

}  // namespace engine
