#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/ITextMeasure.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// Where children sit in a layout group's box when they do not fill it.
enum class ChildAlignment {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight
};
constexpr auto EnumNames(ChildAlignment) {
  return std::array<std::string_view, 9>{"upperLeft",  "upperCentre",  "upperRight",
                                         "middleLeft", "middleCentre", "middleRight",
                                         "lowerLeft",  "lowerCentre",  "lowerRight"};
}

/// Lines up the active children of its element one after another, in sibling order, with
/// `spacing` between them and `padding` (left, top, right, bottom) around them. With
/// `controlChildWidth`/`Height` the group sets that size of each child (across the line: the
/// whole inner box; along it: the child's preferred size); otherwise children keep their own.
/// The group owns its children's anchors and positions.
class LayoutGroup : public Component {
 public:
  float spacing = 0;
  glm::vec4 padding{0.0f};
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  static void Describe(Schema<LayoutGroup>& group);

  virtual bool vertical() const = 0;
  /// The size the group needs for its children as they are.
  glm::vec2 PreferredSize(const ITextMeasure& measure);
  /// Places the children inside `self`'s layout rectangle.
  void Arrange(RectTransform& self, const ITextMeasure& measure);

  /// The size an element wants: a group's or a label's preferred size, or its own size.
  static glm::vec2 PreferredSizeOf(RectTransform& element, const ITextMeasure& measure);

 private:
  // What a layout works over, kept between frames so that it asks for no memory.
  std::vector<RectTransform*> children_;
  std::vector<glm::vec2> sizes_;
};

class VerticalLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<VerticalLayout>& group) { group.Base<LayoutGroup>(); }
  bool vertical() const override { return true; }
};

class HorizontalLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<HorizontalLayout>& group) { group.Base<LayoutGroup>(); }
  bool vertical() const override { return false; }
};

}  // namespace engine
