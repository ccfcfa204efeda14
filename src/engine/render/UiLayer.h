#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <variant>
#include <vector>

#include "engine/render/RenderHandles.h"
#include "engine/render/TextRun.h"

namespace engine {

/// A rectangle with rounded corners, drawn from its distance field so it is crisp at any
/// scale. Position is the top-left corner in design pixels.
struct UiRect {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
  glm::vec4 fill{1.0f};
  float cornerRadius = 0.0f;
  glm::vec4 outlineColour{0.0f};
  float outlineWidth = 0.0f;
};

/// A picture from a texture, tinted, from part of it (`uvRect`: u0, v0, u1, v1). With a
/// `nineSlice` border (left, top, right, bottom in texture pixels) the corners keep their size
/// and the edges and middle stretch.
struct UiImage {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
  TextureHandle texture;
  glm::vec4 tint{1.0f};
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 nineSlice{0.0f};
};

/// A text run laid out in a box.
struct UiText {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
  TextRun run;
};

/// Limits what follows to a rectangle, until the matching pop; nested clips intersect.
struct UiClipPush {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
};
struct UiClipPop {};

using UiCommand = std::variant<UiRect, UiImage, UiText, UiClipPush, UiClipPop>;

/// The interface over the world, in draw order, in design pixels (portrait 1080 by 1920 unless
/// set otherwise). The renderer scales it to the window and draws text at its real pixel size.
struct UiLayer {
  glm::vec2 designSize{1080.0f, 1920.0f};
  std::vector<UiCommand> commands;

  void Rect(const UiRect& rect) { commands.emplace_back(rect); }
  void Image(const UiImage& image) { commands.emplace_back(image); }
  void Text(const UiText& text) { commands.emplace_back(text); }
  void PushClip(glm::vec2 position, glm::vec2 size) { commands.emplace_back(UiClipPush{position, size}); }
  void PopClip() { commands.emplace_back(UiClipPop{}); }
};

}  // namespace engine
