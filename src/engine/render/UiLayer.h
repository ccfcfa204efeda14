#pragma once

#include <cstddef>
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

/// The commands of a frame, in order. Cleared, it keeps the commands it held for the next frame
/// to write over, so that the texts of an interface that changed nothing reuse their memory
/// instead of asking for it again every frame.
class UiCommandList {
 public:
  using const_iterator = std::vector<UiCommand>::const_iterator;

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.begin() + static_cast<std::ptrdiff_t>(size_); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const UiCommand& operator[](size_t index) const { return items_[index]; }
  const UiCommand& front() const { return items_.front(); }
  const UiCommand& back() const { return items_[size_ - 1]; }

  void clear() { size_ = 0; }
  /// The next command, as a `T`: the one it replaces, when that was a `T` too, left as it was
  /// for the caller to write over.
  template <typename T>
  T& Next() {
    if (size_ == items_.size()) items_.emplace_back(T{});
    UiCommand& slot = items_[size_++];
    if (!std::holds_alternative<T>(slot)) slot.emplace<T>();
    return std::get<T>(slot);
  }
  template <typename T>
  void push_back(const T& command) {
    Next<T>() = command;
  }

  UiCommandList() = default;
  UiCommandList(const UiCommandList& other) { *this = other; }
  UiCommandList& operator=(const UiCommandList& other) {
    if (this == &other) return *this;
    clear();
    for (const UiCommand& command : other) {
      std::visit([this](const auto& value) { push_back(value); }, command);
    }
    return *this;
  }

 private:
  std::vector<UiCommand> items_;
  size_t size_ = 0;
};

/// The interface over the world, in draw order, in design pixels (portrait 1080 by 1920 unless
/// set otherwise). The renderer scales it to the window and draws text at its real pixel size.
struct UiLayer {
  glm::vec2 designSize{1080.0f, 1920.0f};
  UiCommandList commands;

  void Rect(const UiRect& rect) { commands.push_back(rect); }
  void Image(const UiImage& image) { commands.push_back(image); }
  void Text(const UiText& text) { commands.push_back(text); }
  /// A text command whose run the caller fills in, written over last frame's where it can be.
  TextRun& Text(glm::vec2 position, glm::vec2 size) {
    UiText& text = commands.Next<UiText>();
    text.position = position;
    text.size = size;
    return text.run;
  }
  void PushClip(glm::vec2 position, glm::vec2 size) { commands.push_back(UiClipPush{position, size}); }
  void PopClip() { commands.push_back(UiClipPop{}); }
};

}  // namespace engine
