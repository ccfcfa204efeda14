#pragma once

namespace game {

/// What the speed-boost scene controller holds of the player's movement. The older boost calls
/// are kept for the scenes that still name them; new content switches the bonus instead.
class ISpeedBoostable {
 public:
  virtual ~ISpeedBoostable() = default;
  virtual void SetSpeedBoost(float speedBoost) = 0;
  virtual void BonusSpeedSetByPercent(float speedBoostPercentagse) = 0;
  virtual void AddSpeedBoost(float speedBoost) = 0;
  virtual void RemoveSpeedBoost(float speedBoost) = 0;
  virtual void RemoveSpeedBoost() = 0;
};

}  // namespace game
