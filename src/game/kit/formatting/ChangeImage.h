#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ImageView.h"

namespace game {

/// Swaps an image between authored sprites by index, as a button shows its states.
class ChangeImage : public engine::Component {
 public:
  engine::Handle<engine::ImageView> imageScript;
  /// Sprite names.
  std::vector<std::string> images;

  /// Shows `images[index]`; an index outside the list changes nothing.
  void SetSprite(int index);

  static void Describe(engine::Schema<ChangeImage>& change);
};

}  // namespace game
