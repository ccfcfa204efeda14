#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks an object of the shelter that makes money; it holds nothing and does nothing.
class MoneyGenerationData : public engine::Component {
 public:
  static void Describe(engine::Schema<MoneyGenerationData>& data) { data.Base<engine::Component>(); }
};

}  // namespace game
