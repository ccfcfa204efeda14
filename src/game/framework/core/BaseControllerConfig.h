#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace game {

/// Base of the configuration assets that scene components read; their public fields may be
/// overridden by remote values. Popup models derive from it too.
class BaseControllerConfig : public engine::Asset {
 public:
  static void Describe(engine::Schema<BaseControllerConfig>&) {}
};

}  // namespace game
