#pragma once

#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/TextRun.h"

namespace engine {

/// Reads the small markup that labels accept and turns it into spans: `<color=#RRGGBB>` (or
/// #RRGGBBAA, or a name such as red, green, gold), `<size=130%>` or `<size=60>` (pixels, against
/// `baseSize`), each closed by its end tag and freely nested. Bold and italic tags are accepted
/// and dropped. Anything that is not a known tag is kept as text; an unclosed tag runs to the end.
class RichText {
 public:
  static std::vector<TextSpan> Parse(std::string_view text, float baseSize = 48.0f);
  /// A colour by name or hex code, as the colour tag takes it; false when it is neither.
  static bool ParseColour(std::string_view text, glm::vec4& colour);
};

}  // namespace engine
