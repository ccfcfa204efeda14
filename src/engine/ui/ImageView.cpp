/*
 * Draws a sprite or a flat rounded rectangle into the interface layer, cut down to its filled
 * part. Fitting to the sprite's proportions comes before the fill, so the amount counts over the
 * fitted picture, not the whole element. A horizontal fill narrows the box and its texture range;
 * the other two draw the whole picture under a clip.
 */
#include "engine/ui/ImageView.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace engine {

void ImageView::Describe(Schema<ImageView>& image) {
  image.Base<Graphic>()
      .Field("sprite", &ImageView::sprite)
      .Field("cornerRadius", &ImageView::cornerRadius)
      .Field("outlineColour", &ImageView::outlineColour)
      .Field("outlineWidth", &ImageView::outlineWidth)
      .Field("fillMethod", &ImageView::fillMethod)
      .Field("fillAmount", &ImageView::fillAmount)
      .Field("preserveAspect", &ImageView::preserveAspect);
  image.Operation("SetFillAmount", &ImageView::SetFillAmount);
}

void ImageView::SetFillAmount(float amount) {
  fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void ImageView::Draw(UiDrawContext& context, const UiRectangle& rect) {
  glm::vec4 tint = colour;
  tint.a *= context.alpha;
  UiRectangle box = rect;
  SpriteInfo info;
  bool hasSprite = !sprite.empty() && context.ui.ResolveSprite(sprite, info);
  if (hasSprite && preserveAspect && info.size.x > 0 && info.size.y > 0 && box.size.x > 0 && box.size.y > 0) {
    // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 box gets 0.5,
    // becomes 100 by 50 and sits 25 down.
    float scale = std::min(box.size.x / info.size.x, box.size.y / info.size.y);
    glm::vec2 fitted = info.size * scale;
    box = {box.position + (box.size - fitted) * 0.5f, fitted};
  }
  // The public field can be set without SetFillAmount, so it is limited again; NaN is tested first
  // because std::clamp would pass it through.
  float amount = std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillMethod != FillMethod::None && amount <= 0) return;
  glm::vec4 uv = info.uvRect;
  bool clipped = false;
  if (fillMethod == FillMethod::Horizontal && amount < 1) {
    // The picture itself is cut, so a rounded bar keeps its rounded left end.
    uv.z = uv.x + (uv.z - uv.x) * amount;
    box.size.x *= amount;
  } else if ((fillMethod == FillMethod::Vertical || fillMethod == FillMethod::Radial) && amount < 1) {
    // The layer has no pie shape yet: a radial fill shows as one rising from the bottom.
    float shown = box.size.y * amount;
    // With y growing downwards, a box 80 high at 0.25 shows 20, so the clip starts 60 below the
    // top.
    context.layer.PushClip({box.position.x, box.position.y + box.size.y - shown}, {box.size.x, shown});
    clipped = true;
  }
  if (hasSprite) {
    context.layer.Image(UiImage{box.position, box.size, info.texture, tint, uv, info.nineSlice});
  } else {
    glm::vec4 outline = outlineColour;
    outline.a *= context.alpha;
    context.layer.Rect(UiRect{box.position, box.size, tint, cornerRadius, outline, outlineWidth});
  }
  if (clipped) context.layer.PopClip();
}

}  // namespace engine
