/*
 * Computes how long an offer's bonus lasts, formats a duration as text and lists the config's
 * fields for the schema.
 */
#include "game/economy/offers/BannerConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Numbers.h"

namespace game {

// With a base of 60, an increase of 60, a reduction of 0.16 and a minimum of 10, level 0 gives 60
// and level 1 adds the full 60, giving 120. Level 2 adds 0.84 * 60, cut to 50, giving 170.
int BannerConfig::SpreeDuration(int timerDuration, int increasePerSpree, float reductionFactor, int minBonus,
                                int level) {
  int64_t sum = 0;
  for (int i = 1; i <= level; ++i) {
    // Worked in single precision, as the table of durations was drawn up.
    float floor = static_cast<float>(minBonus) / static_cast<float>(increasePerSpree);
    // The share falls in equal steps from 1 at the first level. In the same example the floor of
    // 10/60 takes over at the seventh, where 1 - 0.96 would leave only 0.04.
    float factor = std::max(floor, 1.0f - reductionFactor * static_cast<float>(i - 1));
    sum += engine::SaturatingCast<int>(factor * static_cast<float>(increasePerSpree));
  }
  // The 64-bit sum leaves room for many levels before the clamp to int. Integer division drops the
  // remainder, so 174 becomes 170.
  return engine::SaturatingCast<int>((static_cast<int64_t>(timerDuration) + sum) / 5 * 5);
}

std::string BannerConfig::TimerToString(int seconds) {
  // 120 gives "2 min", 65 gives "1 m 05 s" and 0 gives "0 min".
  if (seconds % 60 == 0) return fmt::format("{0} min", seconds / 60);
  return fmt::format("{0} m {1:02} s", seconds / 60, seconds % 60);
}

void BannerConfig::Describe(engine::Schema<BannerConfig>& config) {
  config.Base<ITimedOffer>()
      .Field("Category", &BannerConfig::Category)
      .Field("SourceType", &BannerConfig::SourceType)
      .Field("Source", &BannerConfig::Source)
      .Field("Area", &BannerConfig::Area)
      .Field("SourceLevel", &BannerConfig::SourceLevel)
      .Field("AutoSendRVAvailable", &BannerConfig::AutoSendRVAvailable)
      .Field("Location", &BannerConfig::Location)
      .Field("HeaderText", &BannerConfig::HeaderText)
      .Field("DescriptionText", &BannerConfig::DescriptionText)
      .Field("AdditionalDescriptionText", &BannerConfig::AdditionalDescriptionText)
      .Field("WithTimer", &BannerConfig::WithTimer)
      .Field("TimerDuration", &BannerConfig::TimerDuration)
      .Field("SpreeHeaderText", &BannerConfig::SpreeHeaderText)
      .Field("CanSpree", &BannerConfig::CanSpree)
      .Field("SpreeAppearDelay", &BannerConfig::SpreeAppearDelay)
      .Field("TimerIncreasePerSpree", &BannerConfig::TimerIncreasePerSpree)
      .Field("SpreeReductionFactor", &BannerConfig::SpreeReductionFactor)
      .Field("minBonus", &BannerConfig::minBonus)
      .Field("SpreeLevel", &BannerConfig::SpreeLevel)
      .Field("DisableOnClose", &BannerConfig::DisableOnClose)
      .Field("BuyButtonRedirectToShops", &BannerConfig::BuyButtonRedirectToShops)
      .Field("CurrencyCost", &BannerConfig::CurrencyCost);
}

}  // namespace game
