#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/ITextMeasure.h"
#include "engine/render/RenderHandles.h"
#include "engine/render/UiLayer.h"
#include "engine/render/UiTransform.h"
#include "engine/scene/System.h"
#include "engine/ui/UiRectangle.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Input;
class Object;
class RectTransform;
class ScrollView;
class Selectable;
class Transform;
class TypeRegistry;
struct TypeInfo;

/// Where a named sprite is: its texture, its size in pixels and the part of the texture it uses.
struct SpriteInfo {
  TextureHandle texture;
  glm::vec2 size{0.0f};
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 nineSlice{0.0f};
};

/// Runs the interface each frame: lays out every canvas, hands pointers to the element on top
/// under them (buttons, sliders, toggles, scroll views; canvas groups and scroll clipping are
/// respected) and lets scroll views glide; after the late-frame callbacks (cameras, markers)
/// it lays out again and builds the interface layer for the renderer in draw order, which is
/// sibling order. Works on real time, so menus work while the game is
/// paused. Game code asks `IsPointerOverUi` to ignore taps meant for the interface.
class UiSystem final : public System {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  int Order() const override { return 500; }
  void Frame(float dt) override;
  void LateFrame(float dt) override;

  /// The commands of the last frame, in design pixels.
  const UiLayer& Layer() const { return layer_; }
  /// Lays everything out now (after code changed sizes or texts) and rebuilds the layer.
  void ForceLayout();

  /// The element on top at a point in window pixels (or design pixels), or nullptr.
  Object* HitTest(glm::vec2 screenPixels);
  Object* HitTestDesign(glm::vec2 design);
  /// Whether that pointer is over an element, or its press began on one.
  bool IsPointerOverUi(int pointerId);

  glm::vec2 ScreenToDesign(glm::vec2 pixels) const { return fit_.ToDesign(pixels); }
  glm::vec2 DesignToScreen(glm::vec2 design) const { return fit_.ToPixels(design); }
  /// The design size in use: the first canvas's reference size shaped to the window.
  glm::vec2 designSize() const { return design_; }

  /// How far, in design pixels, a press moves before it counts as a drag.
  float dragThreshold = 12;

  void SetTextMeasure(const ITextMeasure* measure) { measure_ = measure; }
  const ITextMeasure& textMeasure() const { return measure_ != nullptr ? *measure_ : fallbackMeasure_; }
  using SpriteResolver = std::function<bool(std::string_view name, SpriteInfo& info)>;
  void SetSpriteResolver(SpriteResolver resolver) { sprites_ = std::move(resolver); }
  bool ResolveSprite(std::string_view name, SpriteInfo& info) const;

  /// Makes the interface's component types known by name to content.
  static void RegisterTypes(TypeRegistry& types);

  /// A new interface element (an object with a rectangle) under `parent`.
  static Object& CreateElement(World& world, std::string name, Object* parent);

 private:
  struct HitEntry {
    Handle<Object> object;
    Handle<Graphic> graphic;
    UiRectangle rect;
    std::optional<UiRectangle> clip;
    bool interactable = true;
  };
  struct PointerState {
    Handle<Selectable> press;
    Handle<ScrollView> scroll;
    glm::vec2 start{0.0f};
    bool scrolling = false;
    bool overUi = false;
  };

  /// Finds the root canvases, lays them out and collects what they show. Laying out changes no
  /// canvas, so one search serves both steps.
  void LayOutAndBuild(bool draw);
  void Layout();
  void LayoutChildren(RectTransform& node);
  /// Collects the hit list, and with `draw` the layer's commands too.
  void Build(bool draw);
  void DrawNode(RectTransform& node, float alpha, bool interactable, bool blocks,
                std::optional<UiRectangle> clip);
  const HitEntry* Hit(glm::vec2 design) const;
  void HandlePointers(float dt);
  /// Fills `roots_` with the enabled root canvases in drawing order, and sets the design size.
  void FindRootCanvases();
  /// Which of the parts that the walks ask every element for (rectangle, canvas group, scroll
  /// view, layout group, size fitter, graphics) the object's components include. Told from each
  /// component type once, so that a walk asks for a part only where there is one.
  uint8_t PartsOf(const Object& object);
  /// The same for one component, from the table kept by component type.
  uint8_t PartsOfComponent(const Component& component);

  World& world_;
  Input& input_;
  UiLayer layer_;
  UiTransform fit_;
  glm::vec2 design_{1080.0f, 1920.0f};
  std::vector<HitEntry> hits_;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
  std::vector<RectTransform*> roots_;
  /// Parts by component type: an open-addressed table (a power of two long, at most half full)
  /// rather than a hashed map, as every element of every walk looks here for each component.
  std::vector<std::pair<const TypeInfo*, uint8_t>> partKinds_;
  size_t partKindCount_ = 0;
  bool drawing_ = true;
  std::map<int, PointerState> pointers_;
  const ITextMeasure* measure_ = nullptr;
  FixedAdvanceMetrics fallbackMetrics_;
  LayoutTextMeasure fallbackMeasure_{fallbackMetrics_};
  SpriteResolver sprites_;
};

}  // namespace engine
