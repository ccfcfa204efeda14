/*
 * Charges the purse, then raises or lowers the price, refreshes the labels and fires the inherited
 * lists, in that order. A missing purse or a refused purchase ends the activation with price,
 * labels and lists untouched.
 */
#include "game/kit/activators/PaidActivator.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace game {

void PaidActivator::Activate() {
  if (_money == nullptr) {
    engine::Log::Error("[PaidActivator] {} has no money to charge", name());
    return;
  }
  if (!_money->Buy(cost_)) return;
  if (increaseType == IncreaseType::Add) {
    // Truncated toward zero, then added without leaving 0..2^64-1.
    double step = std::trunc(static_cast<double>(increaseValue));
    // The sign is split off because the price is unsigned: an increaseValue of -2.7 gives step -2
    // and magnitude 2, so a price of 10 becomes 8 and a price of 1 becomes 0.
    uint64_t magnitude = engine::SaturatingCast<uint64_t>(std::fabs(step));
    if (step >= 0) {
      // Compares with the room left below the maximum, as the sum itself would wrap around.
      cost_ = cost_ > std::numeric_limits<uint64_t>::max() - magnitude ? std::numeric_limits<uint64_t>::max()
                                                                       : cost_ + magnitude;
    } else {
      cost_ = cost_ < magnitude ? 0 : cost_ - magnitude;
    }
  } else if (increaseType == IncreaseType::Multyply) {
    float product = increaseValue * static_cast<float>(cost_);
    cost_ = engine::SaturatingCast<uint64_t>(product);
  }
  // Runs before the lists, so they already find the next price on the labels.
  ChangeText();
  NoRepActivator<>::Activate();
}

void PaidActivator::ChangeText() {
  // Plain whole money until the kit's money formatter is there to shorten it.
  std::string text = fmt::format("{}$", cost_);
  if (engine::Label* label = costLabel.Get()) label->SetText(text);
  if (engine::Label* label = costText.Get()) label->SetText(text);
}

// SetCost is bound to the int form, which turns negatives into 0; it leaves the labels as they are
// until ChangeText runs.
void PaidActivator::Describe(engine::Schema<PaidActivator>& activator) {
  activator.Base<NoRepActivator<>>()
      .Field("cost", &PaidActivator::cost_)
      .Field("increaseType", &PaidActivator::increaseType)
      .Field("increaseValue", &PaidActivator::increaseValue)
      .Field("costLabel", &PaidActivator::costLabel)
      .Field("costText", &PaidActivator::costText)
      .Operation("SetCost", &PaidActivator::SetCostFromInt)
      .Operation("ChangeText", &PaidActivator::ChangeText)
      .Service(&PaidActivator::_money);
}

}  // namespace game
