/*
 * Turns colour text such as "#FF8000" into four linear floats for the Vec4 field loader in the
 * header.
 */
#include "engine/reflect/FieldTraits.h"

namespace engine::detail {

// Parsing fills a local colour that is copied out last, so rejected text leaves the caller's value
// as it was.
bool ParseHexColor(std::string_view text, Color& color) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
  auto hex = [&](size_t at, float& out) {
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
      char c = text[i];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    out = static_cast<float>(value) / 255.0f;
    return true;
  };
  Color parsed{0, 0, 0, 1};
  if (!hex(1, parsed.r) || !hex(3, parsed.g) || !hex(5, parsed.b)) return false;
  if (text.size() == 9 && !hex(7, parsed.a)) return false;
  // Authored colours are in the usual display space; the renderer works in linear light.
  for (int i = 0; i < 3; ++i) {
    // Alpha sits at index 3, outside this loop, and stays linear as written.
    float c = parsed[i];
    parsed[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  }
  color = parsed;
  return true;
}

}  // namespace engine::detail
