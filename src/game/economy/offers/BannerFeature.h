#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

class RuntimeUIFeature;

/// Makes the offer banner's view once for the run, on the high layer of the interface; each
/// shelter's banner manager is handed it by `BannerManagerUIElementsUpdate`.
class BannerFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view BannerPath = "UI/PopUp/Banners/BannerProposal";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  engine::Handle<engine::Object> Banner;
  bool IsInitialized = false;

  void Initialize();

  static void Describe(engine::Schema<BannerFeature>& feature);
};

}  // namespace game
