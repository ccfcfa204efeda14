/*
 * Turns a proposal popup's own numbers and texts into display strings, spree durations and a spend
 * report. Durations and timer text go through BannerConfig's static functions, so popup and banner
 * give the same result for the same inputs. The setters write into the fields that
 * locationDetailed reads, so its text follows the model's latest state. SendAnalytics needs the
 * analytics service, which ProposalPopupController hands over when the model has none.
 */
#include "game/economy/offers/ProposalConfigPopupModel.h"

#include <fmt/format.h>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/offers/BannerConfig.h"
#include "game/economy/offers/RewardedVideoConfig.h"

namespace game {

// The level is passed on unclamped: CalculatePreviousDuration asks for level 1 at SpreeLevel 2,
// and for level -1 at SpreeLevel 0.
int ProposalConfigPopupModel::CalculateSpreeDuration(int level) const {
  return BannerConfig::SpreeDuration(TimerDuration, TimerIncreasePerSpree, SpreeReductionFactor, minBonus,
                                     level);
}

std::string ProposalConfigPopupModel::TimerToString(int seconds) {
  return BannerConfig::TimerToString(seconds);
}

// With RV_Details "boost", a 60-second timer, spree level 2, cost 3 and description "+$5" this
// gives "boost time: 60 spreeLevel: 2 currency cost:3 |+$5". The time is the base TimerDuration,
// not the one worked out for the spree level.
std::string ProposalConfigPopupModel::locationDetailed() const {
  std::string text = RV_Details;
  if (WithTimer) text += fmt::format(" time: {0}", TimerDuration);
  if (CanSpree) text += fmt::format(" spreeLevel: {0}", SpreeLevel);
  text += fmt::format(" currency cost:{0} |{1}", CurrencyCost, DescriptionText);
  return text;
}

// Replaces any earlier description: 250 becomes "+$250".
void ProposalConfigPopupModel::SetMoneyDescription(int amount) {
  DescriptionText = fmt::format("+${0}", amount);
}

// The two enums are reported by their text; without the service nothing is sent.
void ProposalConfigPopupModel::SendAnalytics() {
  if (_analyticsFeature == nullptr) return;
  _analyticsFeature->DetectCurrencySpend(RewardedVideoConfig::EnumText(Category), Source, CurencySpendArea,
                                         SourceLevel, RewardedVideoConfig::EnumText(SourceType));
}

// The strings are the names content uses, so a renamed member has to keep its string,
// CurencySpendArea included.
void ProposalConfigPopupModel::Describe(engine::Schema<ProposalConfigPopupModel>& model) {
  model.Base<BasePopupModel>()
      .Field("Category", &ProposalConfigPopupModel::Category)
      .Field("SourceType", &ProposalConfigPopupModel::SourceType)
      .Field("Source", &ProposalConfigPopupModel::Source)
      .Field("CurencySpendArea", &ProposalConfigPopupModel::CurencySpendArea)
      .Field("SourceLevel", &ProposalConfigPopupModel::SourceLevel)
      .Field("AutoSendRVAvailable", &ProposalConfigPopupModel::AutoSendRVAvailable)
      .Field("Location", &ProposalConfigPopupModel::Location)
      .Field("RVAnalyticsArea", &ProposalConfigPopupModel::RVAnalyticsArea)
      .Field("RV_Details", &ProposalConfigPopupModel::RV_Details)
      .Field("icon", &ProposalConfigPopupModel::icon)
      .Field("IconScale", &ProposalConfigPopupModel::IconScale)
      .Field("HeaderText", &ProposalConfigPopupModel::HeaderText)
      .Field("DescriptionText", &ProposalConfigPopupModel::DescriptionText)
      .Field("AdditionalDescriptionText", &ProposalConfigPopupModel::AdditionalDescriptionText)
      .Field("WithTimer", &ProposalConfigPopupModel::WithTimer)
      .Field("TimerDuration", &ProposalConfigPopupModel::TimerDuration)
      .Field("SpreeHeaderText", &ProposalConfigPopupModel::SpreeHeaderText)
      .Field("CanSpree", &ProposalConfigPopupModel::CanSpree)
      .Field("SpreeAppearDelay", &ProposalConfigPopupModel::SpreeAppearDelay)
      .Field("TimerIncreasePerSpree", &ProposalConfigPopupModel::TimerIncreasePerSpree)
      .Field("SpreeReductionFactor", &ProposalConfigPopupModel::SpreeReductionFactor)
      .Field("minBonus", &ProposalConfigPopupModel::minBonus)
      .Field("SpreeLevel", &ProposalConfigPopupModel::SpreeLevel)
      .Field("CurrencyCost", &ProposalConfigPopupModel::CurrencyCost)
      .Field("onRewardedVideoWatched", &ProposalConfigPopupModel::onRewardedVideoWatched)
      .Field("onRewardedVideoFailed", &ProposalConfigPopupModel::onRewardedVideoFailed)
      .Field("onBuy", &ProposalConfigPopupModel::onBuy)
      .Field("onBannerClosed", &ProposalConfigPopupModel::onBannerClosed)
      .Service(&ProposalConfigPopupModel::_analyticsFeature);
}

}  // namespace game
