#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace game {

class RoomData;

/// One card of the upgrade chooser: the variant's pictures, its money and stars figures
/// between their authored texts, its button and, on the premium card, the gem price. A picture
/// with a label under it shows the variant's picture as that label's glyph.
class UIUpgradeCard : public engine::Component {
 public:
  engine::Handle<engine::ImageView> image;
  engine::Handle<engine::ImageView> AdditionImage;
  std::string Parameter1_PreText;
  std::string Parameter1_AfterText;
  engine::Handle<engine::Label> Parameter1;
  std::string Parameter2_PreText;
  std::string Parameter2_AfterText;
  engine::Handle<engine::Label> Parameter2;
  engine::Handle<engine::Button> Button;
  engine::Handle<engine::Label> GemsPriceText;
  engine::Handle<engine::ImageView> PremiumButton;

  /// Shows the variant's pictures and figures; the additional picture only when it has one.
  void Show(const RoomData& variant);

  static void Describe(engine::Schema<UIUpgradeCard>& card);
};

}  // namespace game
