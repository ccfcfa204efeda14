#pragma once

#include <array>
#include <string_view>

#include "game/kit/activators/DirectedProgressActivator.h"

namespace game {

class AdsFeature;

/// What filling a clearing pad did.
enum class ClearType { Clear = 0, Supply = 1, None = 2 };
constexpr auto EnumNames(ClearType) { return std::array<std::string_view, 3>{"Clear", "Supply", "None"}; }

/// On a clearing pad: when the pad fills, tells whoever filled it what kind of clearing it was.
class ClearingProvider : public engine::Component {
 public:
  ClearType clearType = ClearType::Clear;
  engine::Handle<DirectedProgressActivator> activator;

  void OnCreated() override;
  void EndClearing(engine::Transform* filler);

  static void Describe(engine::Schema<ClearingProvider>& provider);
};

/// On the player: a cleaned station may be followed by an interstitial.
class ClearingResult : public engine::Component {
 public:
  void EndClear(ClearType clearType);

  static void Describe(engine::Schema<ClearingResult>& result);

 private:
  AdsFeature* _adsFeature = nullptr;
};

}  // namespace game
