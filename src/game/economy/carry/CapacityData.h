/*
 * Holds one authored number, a carry capacity of 0 unless content sets it through the schema.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace game {

/// An authored carry capacity.
class CapacityData : public engine::Asset {
 public:
  int maxCapacity = 0;

  static void Describe(engine::Schema<CapacityData>& data) {
    data.Field("maxCapacity", &CapacityData::maxCapacity);
  }
};

}  // namespace game
