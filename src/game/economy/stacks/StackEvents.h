#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class StackManager;

/// Tells the scene when a stack runs out, gets its first item back and fills up, so that a
/// shelf can close its stop when the last item is taken and open it again when refilled. The
/// stack is the one on the same object unless another is named.
class StackEvents : public engine::Component {
 public:
  engine::Handle<StackManager> Stack;
  /// The last item was taken.
  engine::EventList<> OnEmptied;
  /// An item arrived on an empty stack.
  engine::EventList<> OnRefilled;
  /// The stack holds as many items as it has cells.
  engine::EventList<> OnFilled;

  void OnCreated() override;

  static void Describe(engine::Schema<StackEvents>& relay);
};

}  // namespace game
