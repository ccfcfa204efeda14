/*
 * Puts one of the listed sprite names on the linked image when the index is valid and the image
 * exists.
 */
#include "game/kit/formatting/ChangeImage.h"

namespace game {

void ChangeImage::SetSprite(int index) {
  // With three sprites, 0 to 2 pass.
  if (index < 0 || static_cast<size_t>(index) >= images.size()) return;
  if (engine::ImageView* image = imageScript.Get()) image->sprite = images[static_cast<size_t>(index)];
}

void ChangeImage::Describe(engine::Schema<ChangeImage>& change) {
  change.Base<engine::Component>()
      .Field("imageScript", &ChangeImage::imageScript)
      .Field("images", &ChangeImage::images)
      .Operation("SetSprite", &ChangeImage::SetSprite);
}

}  // namespace game
