#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/ads/InterstitialParameterId.h"

namespace game {

class AdsFeature;

enum class Hire_Upgrade { Hire = 0, Upgrade = 1 };
constexpr auto EnumNames(Hire_Upgrade) { return std::array<std::string_view, 2>{"Hire", "Upgrade"}; }

/// Asks for an interstitial whenever the staff pad on its object is bought (or restored as
/// bought): at the hiring placement or the upgrade placement, by its type.
class StaffHireOrUpgradeInterstitialController : public engine::Component {
 public:
  static constexpr InterstitialParameterId InterstitialId_Hire =
      InterstitialParameterId::InterstitialOnStaffHire;
  static constexpr InterstitialParameterId InterstitialId_Upgrade =
      InterstitialParameterId::InterstitialOnStaffUpgrade;

  Hire_Upgrade Type = Hire_Upgrade::Hire;

  void HireInterstitial();
  void UpgradeInterstitial();

  void OnCreated() override;

  static void Describe(engine::Schema<StaffHireOrUpgradeInterstitialController>& controller);

 private:
  AdsFeature* _adsFeature = nullptr;
};

}  // namespace game
