/*
 * Paints a small image of horizontal bands, converting each colour to sRGB and filling whole pixel
 * rows with it.
 */
#include "engine/render/StripedTexture.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/render/Colour.h"

namespace engine {

Image StripedTexture::Build() const {
  // At least 1, because the row number is divided by this below.
  const int rowsPerBand = std::max(bandPixels, 1);
  const int count = colours.empty() ? 1 : std::max(bands, 1);
  Image image(4, count * rowsPerBand, {255, 255, 255, 255});
  if (colours.empty()) return image;
  for (int y = 0; y < image.height; ++y) {
    // Colours repeat when there are more bands than colours: with 8 rows per band and 3 colours,
    // row 25 is in band 3 and takes colour 0.
    const Color display = Colour::ToSrgb(colours[static_cast<size_t>(y / rowsPerBand) % colours.size()]);
    auto byte = [](float channel) { return SaturatingCast<std::uint8_t>(channel * 255.0f + 0.5f); };
    const glm::u8vec4 pixel{byte(display.r), byte(display.g), byte(display.b), byte(display.a)};
    for (int x = 0; x < image.width; ++x) image.Set(x, y, pixel);
  }
  return image;
}

void StripedTexture::Describe(Schema<StripedTexture>& texture) {
  texture.Field("colours", &StripedTexture::colours)
      .Field("bands", &StripedTexture::bands)
      .Field("bandPixels", &StripedTexture::bandPixels);
}

}  // namespace engine
