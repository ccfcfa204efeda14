#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/System.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen (or the held left mouse button, which is touch 0). Positions are
/// in output pixels from the top-left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  glm::vec2 startPosition{0.0f};
};

/// What the player does with fingers, mouse and keys, seen the same by every callback of a
/// frame. The platform (or a test) queues window events; the first question asked in a new
/// frame applies them, so a press is a fresh edge in exactly one frame. A press and a release
/// that arrive in the same frame are split over two frames so neither is lost. The named axes
/// "Horizontal" and "Vertical" combine W/A/S/D, the arrow keys and any on-screen sticks that
/// feed them, clamped to [-1, 1].
class Input final : public System {
 public:
  explicit Input(World& world);

  int Order() const override { return -1000; }
  /// Applies the frame's events even when nothing asked yet, so none pile up.
  void Frame(float) override { Refresh(); }

  // --- Feeding -------------------------------------------------------------------------------
  void Queue(const InputEvent& event);
  /// Test and tool helpers: a pointer in output pixels (0 is the mouse, fingers from 1).
  void Press(glm::vec2 position, int pointerId = 0);
  void Move(glm::vec2 position, int pointerId = 0);
  void Release(glm::vec2 position, int pointerId = 0);
  void Release(int pointerId = 0);
  /// The system took the pointer away (a call came in, the window lost focus).
  void Cancel(int pointerId = 0);
  void KeyDown(std::string key);
  void KeyUp(std::string key);
  void SetScreenSize(glm::vec2 pixels);

  // --- Reading -------------------------------------------------------------------------------
  int touchCount();
  /// Touches in the order they began; an ended one is listed for the frame it ended in.
  const std::vector<Touch>& touches();
  const Touch* GetTouch(int index);
  const Touch* FindTouch(int fingerId);
  glm::vec2 mousePosition();
  bool GetMouseButton();
  bool GetMouseButtonDown();
  bool GetMouseButtonUp();
  /// Key names as the window reports them: "A", "Space", "Escape", "Left".
  bool GetKey(std::string_view key);
  bool GetKeyDown(std::string_view key);
  bool GetKeyUp(std::string_view key);
  /// "Horizontal" (right is +1) or "Vertical" (up is +1); 0 for any other name.
  float GetAxis(std::string_view name);
  /// Whether the player touched, clicked, moved the mouse or pressed a key in this frame.
  bool AnyActivity();
  glm::vec2 screenSize() const { return screenSize_; }

  /// True on phones and tablets; the platform sets it.
  bool handheld = false;

  /// An on-screen stick or other source that adds to the named axes until removed or until its
  /// owner is destroyed. Returns an id for removal.
  uint64_t AddAxisFeed(Handle<Thing> owner, std::function<glm::vec2()> feed);
  void RemoveAxisFeed(uint64_t id);

 private:
  void Refresh();
  /// Applies one event; false when it must wait for the next frame.
  struct Pending {
    InputEvent event;
    /// Only this pointer is taken away, not everything held.
    bool cancelOne = false;
    /// A release where the pointer is at the time it is applied.
    bool inPlace = false;
  };
  bool Apply(const Pending& pending);
  Touch* Find(int fingerId);

  World& world_;
  int64_t frame_ = -1;
  std::deque<Pending> queue_;
  std::vector<Touch> touches_;
  std::set<int> touchedThisFrame_;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> down_;
  std::set<std::string, std::less<>> up_;
  glm::vec2 mouse_{0.0f};
  bool mouseHeld_ = false;
  bool mouseDown_ = false;
  bool mouseUp_ = false;
  bool activity_ = false;
  glm::vec2 screenSize_{1080.0f, 1920.0f};

  struct Feed {
    uint64_t id;
    Handle<Thing> owner;
    bool owned;
    std::function<glm::vec2()> read;
  };
  std::vector<Feed> feeds_;
  uint64_t lastFeed_ = 0;
};

}  // namespace engine
