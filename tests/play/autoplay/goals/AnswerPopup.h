#pragma once

#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Answers a window that comes up by itself and stays over play until the player taps it: lets
/// go of the stick and taps the button that takes what it gives as it is (never the video or gem
/// choice) and lets play go on.
class AnswerPopup : public Goal {
 public:
  /// The buttons it knows, by object path, first found first pressed.
  static inline const std::vector<std::string> kButtons{
      "AFK_Warning/Card/Continue",
      "LevelUp_popup/Panel/Claim",
      "DailyRewards_popup/Panel/Claim",
      "OfflineIncome_popup/Panel/Free/Button",
      "Offer_Window_PremiumPack/Panel/Close",
      "Offer_Window_NoAdsPack/Panel/Close",
      "Offer_Window_StrongStaff/Panel/Close",
      "Offer_Window_FastStaff/Panel/Close",
      "Offer_Window_CapacityPack/Panel/Close",
      "Offer_Window_TransportPack/Panel/Close",
      "Offer_Window_SpecialOffer/Panel/Close",
      "EndlessOffer/Panel/Close",
  };

  /// The close buttons of the offer banners, which stand over every other window.
  static inline const std::vector<std::string> kBannerCloses{
      "BannerProposal/Card/Close",
      "Helper Banner/View/Card/Close",
  };

  std::string_view Name() const override { return "answer a popup"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  IdleLooks looks_{0.25};
  /// Game seconds between two taps.
  static constexpr double kBetweenTaps = 1;
  engine::Vec2 pixel_{0, 0};
  double tappedAt_ = -1e9;
};

}  // namespace autoplay
