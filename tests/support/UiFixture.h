#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace support {

/// A world with a canvas, its input and interface system, and helpers that act as a finger
/// does: points are given in design pixels and turned into window pixels for the input.
class UiFixture {
 public:
  explicit UiFixture(glm::vec2 screen = {1080.0f, 1920.0f});

  engine::World world;
  engine::Input& input;
  engine::UiSystem& ui;
  engine::Canvas& canvas;

  /// An element anchored at a point of its parent (the canvas when none is given), with its
  /// pivot at that same point.
  engine::RectTransform& Element(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                                 glm::vec2 position = glm::vec2(0.0f), engine::Object* parent = nullptr);
  engine::ImageView& Panel(const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {},
                           engine::Object* parent = nullptr);
  /// A rounded button with a label inside; counts its clicks in `clicks`.
  engine::Button& AddButton(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 position = {}, engine::Object* parent = nullptr);
  /// A slider with a stretched fill.
  engine::Slider& AddSlider(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 position = {}, engine::Object* parent = nullptr);

  void Resize(glm::vec2 screen);
  void Step(int frames = 1);
  glm::vec2 ToScreen(glm::vec2 design) const { return ui.DesignToScreen(design); }
  /// Press, a frame, release, a frame.
  void Tap(glm::vec2 design, int pointer = 0);
  /// Press at `from`, move to `to` over `frames` frames, release there.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 5, int pointer = 0);

  int clicks = 0;
};

/// The small screen that shows the pieces working together: a panel with a title, a
/// "Play" button and a volume slider.
struct SampleScreen {
  explicit SampleScreen(UiFixture& ui);
  engine::ImageView& panel;
  engine::Label& title;
  engine::Button& play;
  engine::Slider& volume;
};

}  // namespace support
