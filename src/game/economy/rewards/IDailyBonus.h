#pragma once

namespace game {

/// The daily reward's check, asked once per shelter when its reward values are first worked
/// out: shows the daily-reward popup when a day has passed since the last claim. The meta-game
/// serves it through the composition root.
class IDailyBonus {
 public:
  virtual ~IDailyBonus() = default;
  virtual void CheckDailyBonus() = 0;
};

}  // namespace game
