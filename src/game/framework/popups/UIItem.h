#pragma once

#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"

namespace game {

/// Base of the rows of a list that a popup builds from its data: one row component per item,
/// filled by `InjectData` when the popup populates the list.
template <typename T>
class UIItem : public engine::Component {
 public:
  virtual void InjectData(T item) = 0;

  static void Describe(engine::Schema<UIItem>& item) { item.template Base<engine::Component>(); }
};

}  // namespace game
