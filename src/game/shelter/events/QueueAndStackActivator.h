#pragma once

#include "game/kit/activators/ProgressActivator.h"

namespace game {

class Queue;
class SpawnAndStack;

/// A reception pad that serves the front of a line from a stack: it fills only while someone
/// stands at the front and the stack can take (or give) an item, and each time it fills it
/// sends the front bot on and, when it fills the stack, adds one item to it.
class QueueAndStackActivator : public ProgressActivator {
 public:
  engine::Handle<game::Queue> Queue;
  engine::Handle<SpawnAndStack> Stack;
  bool FillingStack = true;
  int defaultAdd = 1;

  void Add(int value) override;
  void Add(engine::Transform* target) override;
  void Activate(engine::Transform* target) override;
  /// Fills the pad from outside its gate, as the stage does to sell off its last tickets:
  /// the front of the line is served when someone waits there; with nobody in line the pad's
  /// own actions still run (they take the item) and nobody is sent on.
  void Serve(engine::Transform* target);
  /// One work tick: `defaultAdd` progress through the gate.
  void AddDefaultValue() { Add(defaultAdd); }
  /// Whether the pad may fill now.
  bool CanServe() const;

  static void Describe(engine::Schema<QueueAndStackActivator>& pad);
};

}  // namespace game
