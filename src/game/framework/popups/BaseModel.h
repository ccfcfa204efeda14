#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace game {

/// Base of the feature models: the configuration assets a `BaseFeature<TModel>` is handed
/// (the scene map, the interstitial switches, the star-level model and the like).
class BaseModel : public engine::Asset {
 public:
  static void Describe(engine::Schema<BaseModel>&) {}
};

}  // namespace game
