/*
 * Walks the trees of interface rectangles twice a frame. `Frame` lays them out and collects the
 * hit list without drawing, so that pointers are tested against current positions, then lets
 * scroll views glide; `LateFrame` repeats both steps and fills the layer. Each pass starts with
 * `FindRootCanvases`, whose roots and design size the layout and the build rely on. The hit list
 * is rebuilt in draw order by each pass, while `pointers_` carries each press from its beginning
 * to its end across frames.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Looks at the one component that `GetComponent` returns; if that one is switched off, the answer
// is nullptr.
template <typename T>
T* EnabledOn(Object& object) {
  T* found = object.GetComponent<T>();
  return found != nullptr && found->enabled() ? found : nullptr;
}

/// The nearest T on the object or above it that is switched on.
template <typename T>
T* EnabledAbove(Object& object) {
  for (Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (T* found = EnabledOn<T>(at->object())) return found;
  }
  return nullptr;
}

// One bit for each part, so that the parts of all components on an object can be joined with `|`
// and tested with `&`.
enum Part : uint8_t {
  kRect = 1,
  kGroup = 2,
  kScroll = 4,
  kLayout = 8,
  kFitter = 16,
  kGraphic = 32,
};

// The casts also accept derived types. The answer depends on the component's type alone, which is
// what lets `PartsOfComponent` keep it per type.
uint8_t PartsOfType(const Component& component) {
  uint8_t parts = 0;
  if (dynamic_cast<const RectTransform*>(&component) != nullptr) parts |= kRect;
  if (dynamic_cast<const CanvasGroup*>(&component) != nullptr) parts |= kGroup;
  if (dynamic_cast<const ScrollView*>(&component) != nullptr) parts |= kScroll;
  if (dynamic_cast<const LayoutGroup*>(&component) != nullptr) parts |= kLayout;
  if (dynamic_cast<const ContentSizeFitter*>(&component) != nullptr) parts |= kFitter;
  if (dynamic_cast<const Graphic*>(&component) != nullptr) parts |= kGraphic;
  return parts;
}

// True for the ancestor itself as well, so a release over a button or over a label inside it both
// count as on the button.
bool Within(Object& object, const Component& ancestor) {
  return &object.transform() == &ancestor.transform() || object.transform().IsChildOf(ancestor.transform());
}

/// The click of the canvas that holds a button a tap has just clicked.
void PlayClick(World& world, Selectable& button) {
  Canvas* canvas = EnabledAbove<Canvas>(button.object());
  // The nearest enabled canvas decides: if it has no sound, the canvases above it are not asked.
  if (canvas == nullptr || canvas->clickSound.empty()) return;
  if (auto* audio = world.services.Get<IAudioDevice>()) audio->Play(audio->Load(canvas->clickSound));
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world), input_(world.GetSystem<Input>()) {}
UiSystem::~UiSystem() = default;

Object& UiSystem::CreateElement(World& world, std::string name, Object* parent) {
  Object& object = world.CreateObject(std::move(name), parent != nullptr ? &parent->transform() : nullptr);
  object.AddComponent<RectTransform>();
  return object;
}

void UiSystem::RegisterTypes(TypeRegistry& types) {
  types.Add<RectTransform>()
      .Add<Canvas>()
      .Add<CanvasGroup>()
      .Add<ImageView>()
      .Add<Label>()
      .Add<Button>()
      .Add<Toggle>()
      .Add<Slider>()
      .Add<ScrollView>()
      .Add<VerticalLayout>()
      .Add<HorizontalLayout>()
      .Add<ContentSizeFitter>()
      .Add<FloatingJoystick>()
      .Add<OffScreenIndicator>();
}

bool UiSystem::ResolveSprite(std::string_view name, SpriteInfo& info) const {
  // With no resolver set the answer is false; calling an empty `std::function` would throw.
  return sprites_ && sprites_(name, info);
}

uint8_t UiSystem::PartsOf(const Object& object) {
  uint8_t parts = 0;
  for (const auto& component : object.components()) parts |= PartsOfComponent(*component);
  return parts;
}

uint8_t UiSystem::PartsOfComponent(const Component& component) {
  const TypeInfo* type = &component.type();
  // Keeps at least half of the slots free, counting one type about to be added. With 64 slots, the
  // first lookup after the 32nd type was stored grows the table to 128, even if it asks for a
  // known type.
  if (partKinds_.empty() || 2 * (partKindCount_ + 1) > partKinds_.size()) {
    // Grown to twice the size, every known type placed again.
    std::vector<std::pair<const TypeInfo*, uint8_t>> known = std::move(partKinds_);
    partKinds_.assign(std::max<size_t>(64, known.size() * 2), {nullptr, 0});
    for (const auto& entry : known) {
      if (entry.first == nullptr) continue;
      // The low address bits differ little between aligned objects, so they are shifted out. The
      // mask replaces a modulo and needs the size to be a power of two.
      size_t at = (reinterpret_cast<uintptr_t>(entry.first) >> 4) & (partKinds_.size() - 1);
      while (partKinds_[at].first != nullptr) at = (at + 1) & (partKinds_.size() - 1);
      partKinds_[at] = entry;
    }
  }
  size_t at = (reinterpret_cast<uintptr_t>(type) >> 4) & (partKinds_.size() - 1);
  // Steps to the next slot, wrapping from the last to the first, until it meets the type or a free
  // slot. The free half of the table guarantees that this ends.
  while (partKinds_[at].first != nullptr && partKinds_[at].first != type)
    at = (at + 1) & (partKinds_.size() - 1);
  if (partKinds_[at].first == nullptr) {
    // The casts run once per component type; later lookups read the stored bits.
    partKinds_[at] = {type, PartsOfType(component)};
    ++partKindCount_;
  }
  return partKinds_[at].second;
}

void UiSystem::FindRootCanvases() {
  // Searched into the kept list and sorted in place, so that a frame asks for no memory.
  world_.FindAll(canvases_);
  // A canvas below another rectangle is reached by the walk of that tree, so keeping it here would
  // lay it out and draw it twice.
  std::erase_if(canvases_, [](const Canvas* canvas) {
    auto* rect = canvas->object().GetComponent<RectTransform>();
    return !canvas->enabled() || rect == nullptr || rect->parentRect() != nullptr;
  });
  // Insertion keeps canvases of one sort order in scene order, as a stable sort would, without
  // the stable sort's buffer; there are only a handful.
  const auto before = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
  for (auto at = canvases_.begin(); at != canvases_.end(); ++at) {
    // `upper_bound` finds the place after canvases of equal order, and the rotation moves this one
    // there. Orders 0, 2, 0 become 0, 0, 2 with the two zeros in their former sequence.
    std::rotate(std::upper_bound(canvases_.begin(), at, *at, before), at, at + 1);
  }
  glm::vec2 screen = input_.screenSize();
  // Read after sorting, so the canvas with the lowest sort order sets the design size for all
  // roots.
  design_ = canvases_.empty() ? glm::vec2(1080.0f, 1920.0f) : canvases_.front()->DesignSizeFor(screen);
  fit_ = UiTransform::Fit(design_, screen);
  roots_.clear();
  for (Canvas* canvas : canvases_) roots_.push_back(canvas->object().GetComponent<RectTransform>());
}

void UiSystem::LayOutAndBuild(bool draw) {
  FindRootCanvases();
  Layout();
  Build(draw);
}

void UiSystem::Layout() {
  for (RectTransform* root : roots_) {
    // A root has no parent rectangle, so it is resolved against the whole design area.
    root->Stretch();
    root->Resolve({glm::vec2(0.0f), design_}, glm::vec2(0.0f), glm::vec2(1.0f));
    LayoutChildren(*root);
  }
}

void UiSystem::LayoutChildren(RectTransform& node) {
  const ITextMeasure& measure = textMeasure();
  const uint8_t parts = PartsOf(node.object());
  if ((parts & kLayout) != 0) {
    // Runs before the loop below, so whatever the group changes on its children is taken up when
    // they are resolved in this same pass.
    if (auto* group = EnabledOn<LayoutGroup>(node.object())) group->Arrange(node, measure);
  }
  for (Transform* child : node.transform().children()) {
    Object& object = child->object();
    if (!object.activeSelf()) continue;
    const uint8_t childParts = PartsOf(object);
    if ((childParts & kRect) == 0) continue;
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    if ((childParts & kFitter) != 0) {
      if (auto* fitter = EnabledOn<ContentSizeFitter>(object)) {
        glm::vec2 wanted = LayoutGroup::PreferredSizeOf(*rect, measure);
        // `sizeDelta` is what the size adds to the span between the anchors. In a parent 400 wide,
        // a wanted width of 250 gives -150 with anchors at 0 and 1, but 250 when the anchors
        // coincide. The parent must therefore be resolved already.
        glm::vec2 span = node.layoutRect().size * (rect->anchorMax - rect->anchorMin);
        if (fitter->horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = wanted.x - span.x;
        if (fitter->verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = wanted.y - span.y;
      }
    }
    // Parent before children: the recursion measures and places them against the rectangle found
    // here.
    rect->ResolveUnder(node);
    LayoutChildren(*rect);
  }
  if ((parts & kScroll) == 0) return;
  if (auto* scroll = EnabledOn<ScrollView>(node.object())) {
    RectTransform* content = scroll->content.Get();
    // Only a direct child is placed again, since `ResolveUnder(node)` would measure deeper content
    // against the wrong parent.
    if (content != nullptr && content->transform().parent() == &node.transform()) {
      // The content's height is known only now; place it and lay it out again where it lands.
      scroll->PlaceContent();
      content->ResolveUnder(node);
      LayoutChildren(*content);
    }
  }
}

void UiSystem::Build(bool draw) {
  drawing_ = draw;
  if (draw) {
    // Cleared only when drawing, so `Layer()` still holds the last drawn commands after the pass
    // that just collects hits.
    layer_.commands.clear();
    layer_.designSize = design_;
  }
  hits_.clear();
  for (RectTransform* root : roots_) DrawNode(*root, 1, true, true, std::nullopt);
}

// The inherited state is passed by value, so what a canvas group or a clip changes reaches its own
// subtree and not its siblings.
void UiSystem::DrawNode(RectTransform& node, float alpha, bool interactable, bool blocks,
                        std::optional<UiRectangle> clip) {
  Object& object = node.object();
  const uint8_t parts = PartsOf(object);
  if ((parts & kGroup) != 0) {
    if (auto* group = EnabledOn<CanvasGroup>(object)) {
      // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
      alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      interactable = interactable && group->interactable;
      blocks = blocks && group->blocksRaycasts;
    }
  }
  UiRectangle rect = node.screenRect();
  if ((parts & kGraphic) != 0) {
    // One list for every node: it is used up before the children are visited.
    graphics_.clear();
    if (object.IsDestroying()) {
      object.GetComponents(graphics_);
    } else {
      // The parts table tells the graphics apart without a cast of every component. On an
      // object that is not being destroyed, a component is gone only when it is itself.
      for (const auto& component : object.components()) {
        if ((PartsOfComponent(*component) & kGraphic) != 0 && !component->IsDestroying())
          graphics_.push_back(static_cast<Graphic*>(component.get()));
      }
    }
    UiDrawContext context{layer_, *this, alpha, node.worldScale()};
    for (Graphic* graphic : graphics_) {
      if (!graphic->enabled()) continue;
      if (alpha > 0 && drawing_) graphic->Draw(context, rect);
      // Recorded whatever the opacity, so an invisible graphic can still catch pointers. One that
      // is not interactable is recorded too, and covers what lies below it without taking a press.
      // The clip is the one from above, as a scroll view does not clip its own graphics.
      if (graphic->raycastTarget && blocks) hits_.push_back({&object, graphic, rect, clip, interactable});
    }
  }
  bool clips = (parts & kScroll) != 0 && EnabledOn<ScrollView>(object) != nullptr;
  if (clips) {
    // Nested scroll views clip to their common area, which has zero size when they do not overlap.
    // The same box limits both drawing and hits.
    clip = clip ? clip->Intersect(rect) : rect;
    if (drawing_) layer_.PushClip(clip->position, clip->size);
  }
  // Children come after the node's own graphics, so they lie on top of it. A child without a
  // rectangle ends the walk there, with all that is below it.
  for (Transform* child : node.transform().children()) {
    if (!child->object().activeSelf() || (PartsOf(child->object()) & kRect) == 0) continue;
    if (auto* childRect = child->object().GetComponent<RectTransform>())
      DrawNode(*childRect, alpha, interactable, blocks, clip);
  }
  // Must mirror the condition of `PushClip`, or the clip would leak onto later siblings.
  if (clips && drawing_) layer_.PopClip();
}

// Searches backwards, because what was drawn last lies on top. Objects may have been destroyed
// since the list was built, hence the handle checks. The result points into `hits_` and is valid
// only until the next build.
const UiSystem::HitEntry* UiSystem::Hit(glm::vec2 design) const {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->clip && !it->clip->Contains(design)) continue;
    Graphic* graphic = it->graphic.Get();
    if (graphic == nullptr || !it->object.IsAlive()) continue;
    if (graphic->Hits(it->rect, design)) return &*it;
  }
  return nullptr;
}

Object* UiSystem::HitTestDesign(glm::vec2 design) {
  const HitEntry* entry = Hit(design);
  return entry != nullptr ? entry->object.Get() : nullptr;
}

Object* UiSystem::HitTest(glm::vec2 screenPixels) { return HitTestDesign(ScreenToDesign(screenPixels)); }

bool UiSystem::IsPointerOverUi(int pointerId) {
  // A press that began on the interface belongs to it until it ends, even after the finger has
  // moved off.
  if (auto it = pointers_.find(pointerId); it != pointers_.end() && it->second.overUi) return true;
  if (const Touch* touch = input_.FindTouch(pointerId)) return HitTest(touch->position) != nullptr;
  // Pointer 0 falls back to the mouse when there is no touch with that id.
  return pointerId == 0 && HitTest(input_.mousePosition()) != nullptr;
}

void UiSystem::HandlePointers(float dt) {
  std::vector<int> seen;
  for (const Touch& touch : input_.touches()) {
    glm::vec2 point = ScreenToDesign(touch.position);
    seen.push_back(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      PointerState state;
      state.start = point;
      if (const HitEntry* entry = Hit(point)) {
        state.overUi = true;
        Object* object = entry->object.Get();
        Selectable* selectable = EnabledAbove<Selectable>(*object);
        // A nearest selectable that is not interactable drops the press; it is not passed on to
        // one further up.
        if (selectable != nullptr && entry->interactable && selectable->interactable)
          state.press = selectable;
        // Remembered beside the press, so that a drag begun on a button can still become a scroll.
        if (entry->interactable) state.scroll = EnabledAbove<ScrollView>(*object);
      }
      // Stored before the hook runs, so `IsPointerOverUi` already answers for this finger inside
      // it.
      pointers_[touch.fingerId] = state;
      if (Selectable* selectable = state.press.Get()) selectable->BeginPress(point);
      continue;
    }
    auto found = pointers_.find(touch.fingerId);
    // A finger whose beginning was not recorded here is ignored.
    if (found == pointers_.end()) continue;
    PointerState& state = found->second;
    // Asked from the handles on each event, as the element may have been destroyed since the press
    // began.
    Selectable* selectable = state.press.Get();
    ScrollView* scroll = state.scroll.Get();
    bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // The distance is taken from the start and in any direction: with a threshold of 12, a move of
    // 10 is still a press and one of 13 starts the scroll.
    if (!state.scrolling && scroll != nullptr && glm::distance(point, state.start) > dragThreshold &&
        (selectable == nullptr || !(selectable->ignoreDragThreshold || selectable->KeepsDrags()))) {
      state.scrolling = true;
      // Released as not over, so it is no click. Clearing the handle afterwards keeps a later
      // event from releasing it again.
      if (selectable != nullptr) selectable->EndPress(point, false);
      state.press = nullptr;
      selectable = nullptr;
      // From where the press began, so the list stays under the finger.
      scroll->BeginDrag(state.start);
    }
    if (state.scrolling && scroll != nullptr) {
      // Also runs in the event that started the scroll, so the list catches up at once with the
      // distance already covered. The last movement is applied before the drag ends.
      scroll->Drag(point, dt);
      if (ending) scroll->EndDrag();
    } else if (selectable != nullptr) {
      if (ending) {
        Object* under = HitTestDesign(point);
        // A cancelled touch is never a click, nor is a release where another element covers the
        // pressed one.
        bool over = touch.phase == TouchPhase::Ended && under != nullptr && Within(*under, *selectable);
        // Sounded before `EndPress`, whose hook may run code that destroys the button. Other
        // selectables, such as toggles, make no click here.
        if (over && selectable->interactable && dynamic_cast<Button*>(selectable) != nullptr)
          PlayClick(world_, *selectable);
        selectable->EndPress(point, over);
      } else {
        selectable->DragPress(point);
      }
    }
    if (ending) pointers_.erase(found);
  }
  // Pointers that vanished without an end (the touch list was reset) let go of what they held.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
      ++it;
      continue;
    }
    // Not over, so a lost pointer ends the press without a click.
    if (Selectable* selectable = it->second.press.Get()) selectable->EndPress(it->second.start, false);
    if (ScrollView* scroll = it->second.scroll.Get(); scroll != nullptr && it->second.scrolling)
      scroll->EndDrag();
    it = pointers_.erase(it);
  }
}

void UiSystem::Frame(float) {
  float dt = world_.time.unscaledDeltaTime;
  // Laid out before the pointers are handled, so hits match what has moved or appeared since the
  // last frame.
  LayOutAndBuild(false);
  HandlePointers(dt);
  for (ScrollView* scroll : world_.FindAll<ScrollView>()) {
    // `Glide` skips a view that is being dragged; the offsets it changes are drawn by `LateFrame`.
    if (scroll->enabled()) scroll->Glide(dt);
  }
}

void UiSystem::LateFrame(float) { LayOutAndBuild(true); }

// Refills the hit list too, so a `HitEntry` pointer taken before this call must not be used after
// it.
void UiSystem::ForceLayout() { LayOutAndBuild(true); }

}  // namespace engine
