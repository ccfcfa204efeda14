/*
 * Sizes and places the children of a layout group along one axis, with the other axis handled as
 * "across". PreferredSize only measures, going down through nested groups, while Arrange writes
 * the children's anchors, sizes and positions. Arrange reads the group's own layout rectangle, so
 * that must be resolved first, and the children must be resolved afterwards for the new values to
 * show in their rectangles.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// Fills `children` (kept by the caller, so that a layout asks for no memory once it has room)
/// with the rectangles of the active children, in sibling order.
void ActiveChildren(Transform& parent, std::vector<RectTransform*>& children) {
  children.clear();
  for (Transform* child : parent.children()) {
    if (!child->object().activeSelf() || child->object().IsDestroying()) continue;
    if (auto* rect = child->object().GetComponent<RectTransform>()) children.push_back(rect);
  }
}

// On an axis where the anchors lie apart, `sizeDelta` is only an addition to the span, so the
// resolved size is used: a child stretched over 300 with a delta of -20 counts as 280.
glm::vec2 OwnSize(const RectTransform& element) {
  glm::vec2 size = element.sizeDelta;
  if (element.anchorMin.x != element.anchorMax.x) size.x = element.layoutRect().size.x;
  if (element.anchorMin.y != element.anchorMax.y) size.y = element.layoutRect().size.y;
  return size;
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& group) {
  group.Base<Component>()
      .Field("spacing", &LayoutGroup::spacing)
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("controlChildWidth", &LayoutGroup::controlChildWidth)
      .Field("controlChildHeight", &LayoutGroup::controlChildHeight);
}

// A group wins over a label on the same element, and disabled ones are passed over. A wrapping
// label keeps its own width and asks only for the height its text needs at that width.
glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& element, const ITextMeasure& measure) {
  if (auto* group = element.object().GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
    return group->PreferredSize(measure);
  if (auto* label = element.object().GetComponent<Label>(); label != nullptr && label->enabled()) {
    glm::vec2 own = OwnSize(element);
    glm::vec2 text = label->PreferredSize(measure, own.x);
    return label->wrap ? glm::vec2(own.x, text.y) : text;
  }
  return OwnSize(element);
}

glm::vec2 LayoutGroup::PreferredSize(const ITextMeasure& measure) {
  int axis = vertical() ? 1 : 0;
  int across = 1 - axis;
  glm::vec2 total(0.0f);
  int count = 0;
  // A nested group measures its own children into its own list while this one is walked.
  ActiveChildren(transform(), children_);
  for (RectTransform* child : children_) {
    glm::vec2 size = PreferredSizeOf(*child, measure);
    total[axis] += size[axis];
    total[across] = std::max(total[across], size[across]);
    ++count;
  }
  // Spacing goes between children only: three of height 40 with spacing 10 and padding 5 above and
  // below need 120 + 20 + 10 = 150.
  if (count > 1) total[axis] += spacing * static_cast<float>(count - 1);
  return total + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

void LayoutGroup::Arrange(RectTransform& self, const ITextMeasure& measure) {
  const UiRectangle& box = self.layoutRect();
  glm::vec2 innerAt = box.position + glm::vec2(padding.x, padding.y);
  glm::vec2 inner =
      glm::max(glm::vec2(0.0f), box.size - glm::vec2(padding.x + padding.z, padding.y + padding.w));
  int axis = vertical() ? 1 : 0;
  int across = 1 - axis;
  bool controlAlong = vertical() ? controlChildHeight : controlChildWidth;
  bool controlAcross = vertical() ? controlChildWidth : controlChildHeight;
  // The alignments run left to right along each row, rows from the top.
  auto index = static_cast<int>(childAlignment);
  // This relies on the order of the enum: MiddleRight is 5, giving column 2 and row 1, so the
  // alignment is (1, 0.5).
  int column = index % 3;
  int row = index / 3;
  glm::vec2 align(static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f);

  ActiveChildren(transform(), children_);
  const std::vector<RectTransform*>& children = children_;
  std::vector<glm::vec2>& sizes = sizes_;
  sizes.clear();
  float total = 0;
  // All sizes are gathered before anything is placed, because the starting point depends on their
  // total.
  for (RectTransform* child : children) {
    glm::vec2 size = OwnSize(*child);
    if (controlAlong) size[axis] = PreferredSizeOf(*child, measure)[axis];
    if (controlAcross) size[across] = inner[across];
    sizes.push_back(size);
    total += size[axis];
  }
  if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);

  // If the children need more room than there is, the difference is negative: aligned to the start
  // they run over the far end, centred they run over both ends equally.
  float at = innerAt[axis] + (inner[axis] - total) * align[axis];
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    glm::vec2 size = sizes[i];
    glm::vec2 corner;
    corner[axis] = at;
    corner[across] = innerAt[across] + (inner[across] - size[across]) * align[across];
    // With both anchors at the parent's top-left, the position is the pivot's distance from that
    // corner. A corner 20 in, a width of 40 and a pivot of 0.5 give 40.
    child.anchorMin = child.anchorMax = glm::vec2(0.0f);
    child.sizeDelta = size;
    child.anchoredPosition = corner - box.position + size * child.pivot;
    at += size[axis] + spacing;
  }
}

}  // namespace engine
