/*
 * Fills one card from a room variant. Show writes into whichever widgets are linked and skips the
 * missing ones, so cards with different layouts share the code. It can be called again with
 * another variant when the chooser moves on to a new level.
 */
#include "game/shelter/upgrades/UIUpgradeCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/shelter/upgrades/RoomData.h"

namespace game {

void UIUpgradeCard::Show(const RoomData& variant) {
  if (auto* picture = image.Get()) {
    picture->sprite = variant.Image;
    // The shelter's pictures are glyphs: a label on the picture shows the variant's own.
    if (!variant.Image.empty()) {
      // An empty image name leaves the label with its earlier text, though the sprite name above
      // is overwritten either way.
      if (auto* glyph = picture->object().GetComponentInChildren<engine::Label>(true))
        glyph->SetText(variant.Image);
    }
  }
  // Without an additional picture the widget keeps what it had.
  if (auto* second = AdditionImage.Get(); second != nullptr && !variant.AdditionImage.empty())
    second->sprite = variant.AdditionImage;
  // With a pre text of "+", a value of 150 and an after text of "/h", the label reads "+150/h".
  if (auto* money = Parameter1.Get())
    money->SetText(Parameter1_PreText + std::to_string(variant.MoneyValue) + Parameter1_AfterText);
  if (auto* stars = Parameter2.Get())
    stars->SetText(Parameter2_PreText + std::to_string(variant.StarsValue) + Parameter2_AfterText);
}

void UIUpgradeCard::Describe(engine::Schema<UIUpgradeCard>& card) {
  card.Base<engine::Component>()
      .Field("image", &UIUpgradeCard::image)
      .Field("AdditionImage", &UIUpgradeCard::AdditionImage)
      .Field("Parameter1_PreText", &UIUpgradeCard::Parameter1_PreText)
      .Field("Parameter1_AfterText", &UIUpgradeCard::Parameter1_AfterText)
      .Field("Parameter1", &UIUpgradeCard::Parameter1)
      .Field("Parameter2_PreText", &UIUpgradeCard::Parameter2_PreText)
      .Field("Parameter2_AfterText", &UIUpgradeCard::Parameter2_AfterText)
      .Field("Parameter2", &UIUpgradeCard::Parameter2)
      .Field("Button", &UIUpgradeCard::Button)
      .Field("GemsPriceText", &UIUpgradeCard::GemsPriceText)
      .Field("PremiumButton", &UIUpgradeCard::PremiumButton);
}

}  // namespace game
