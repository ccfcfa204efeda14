#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "game/economy/stacks/StackManager.h"

namespace game {

class Spawner;

/// A stack that fills itself: each add has its spawner make objects, which land in the cells.
/// The spawner-driven adds stop at a full stack; the point adds and `AddWithoutLimit` do not.
class SpawnAndStack : public StackManager {
 public:
  uint32_t SpawnAmount = 1;
  engine::Handle<Spawner> spawner;

  virtual void AddFromPoint(engine::Transform* point);
  virtual void AddFromPoint(engine::Transform* point, int value);
  virtual void Add();
  void Add(int count);
  void AddWithoutLimit(int count);
  void AddSpawnAmount(int count);
  void SetSpawnAmount(int count);
  int GetSpawnAmount() const;
  void SetHelperActive(bool value) { HelperActive = value; }
  /// Links the spawner on this object: its every new object goes into the stack.
  void Init();

  void OnStart() override;

  static void Describe(engine::Schema<SpawnAndStack>& stack);

 protected:
  /// The linked spawner, linking it first when needed.
  Spawner* LinkedSpawner();

 private:
  engine::Connection spawned_;
  engine::Handle<Spawner> subscribed_;
};

}  // namespace game
