#pragma once

namespace engine {
class Transform;
}

namespace game {

/// What the mover needs of a place where something may stand: where it is, whether it is
/// free and in use, and taking and freeing it. The shelter's points implement it; the mover
/// looks for it among the components of each point object it is given.
class IPlacePoint {
 public:
  virtual ~IPlacePoint() = default;
  virtual engine::Transform* PlaceTarget() = 0;
  virtual bool PlaceIsFree() const = 0;
  virtual bool PlaceIsInactive() const = 0;
  /// Marks the place taken and tells its listeners.
  virtual void TakePlace() = 0;
  virtual void SetFree() = 0;
};

}  // namespace game
