#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "engine/render/Image.h"

namespace engine {

/// A texture of even bands across its height (along V), painted from `colours` in turn: the
/// ribs of a running belt, which show it move when its renderer's texture offset scrolls. The
/// texture repeats, so an offset of any size keeps the bands going.
class StripedTexture : public Asset {
 public:
  std::vector<Color> colours{Color{1, 1, 1, 1}};
  int bands = 8;
  /// Rows of pixels per band.
  int bandPixels = 8;

  /// The picture, in display colours as textures are kept; one band for a list of one colour.
  Image Build() const;

  static void Describe(Schema<StripedTexture>& texture);
};

}  // namespace engine
