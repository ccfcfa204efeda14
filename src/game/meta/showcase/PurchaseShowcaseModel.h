#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/meta/showcase/Reward.h"

namespace game {

/// A picture with its scale and a line of text: an offer's main icon in the showcase.
struct ScalableSprite {
  std::string Sprite;
  engine::Vec2 Scale{1, 1};
  std::string Description;

  ScalableSprite() = default;
  explicit ScalableSprite(std::string sprite, engine::Vec2 scale = {1, 1})
      : Sprite(std::move(sprite)), Scale(scale) {}

  static void Describe(engine::Schema<ScalableSprite>& sprite) {
    sprite.Field("Sprite", &ScalableSprite::Sprite)
        .Field("Scale", &ScalableSprite::Scale)
        .Field("Description", &ScalableSprite::Description);
  }
};

/// One effect shown in the showcase beside the currencies.
struct AdditionalPurchaseShowcase {
  std::string Sprite;
  engine::Vec2 IconScale{1, 1};
  std::string Description;
};

/// What the showcase presents and pays: the currency rewards (paid on Claim), the effects
/// (already applied), an optional main icon and the analytics labels of the income.
class PurchaseShowcaseModel : public BasePopupModel {
 public:
  std::optional<ScalableSprite> MainIcon;
  std::vector<Reward> Rewards;
  std::vector<AdditionalPurchaseShowcase> AdditionalIcons;
  std::string Analytics_Source;
  std::string Analytics_Category = "Reward";

  PurchaseShowcaseModel() { priority = UI_Priority::High; }
  PurchaseShowcaseModel(std::vector<Reward> rewards,
                        std::optional<std::vector<AdditionalPurchaseShowcase>> additionalIcons,
                        std::optional<ScalableSprite> mainIcon)
      : PurchaseShowcaseModel() {
    Rewards = std::move(rewards);
    if (additionalIcons) AdditionalIcons = std::move(*additionalIcons);
    if (mainIcon) MainIcon = std::move(mainIcon);
  }

  static void Describe(engine::Schema<PurchaseShowcaseModel>& model) {
    model.Base<BasePopupModel>()
        .Field("Analytics_Source", &PurchaseShowcaseModel::Analytics_Source)
        .Field("Analytics_Category", &PurchaseShowcaseModel::Analytics_Category);
  }
};

}  // namespace game
