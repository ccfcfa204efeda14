/*
 * Turns queued window events into one consistent picture of fingers, mouse and keys per frame.
 * Feeding calls only append to the queue; the first question in a new frame runs the refresh,
 * which ages the previous frame's touches, clears the one-frame edges and then applies events in
 * order. An event that would hide an edge already shown in this frame is refused and stays queued
 * for the next one. Answers therefore depend on the world's frame count moving on, since the queue
 * is read at most once per frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Input::Input(World& world) : world_(world) {}

void Input::Queue(const InputEvent& event) { queue_.push_back(Pending{event}); }

void Input::Press(glm::vec2 position, int pointerId) {
  Queue({.type = InputEventType::PointerDown, .pointerId = pointerId, .position = position});
}
void Input::Move(glm::vec2 position, int pointerId) {
  Queue({.type = InputEventType::PointerMove, .pointerId = pointerId, .position = position});
}
void Input::Release(glm::vec2 position, int pointerId) {
  Queue({.type = InputEventType::PointerUp, .pointerId = pointerId, .position = position});
}
// Carries no position of its own: the in-place flag makes Apply use the touch's position at that
// time, after earlier queued moves have been applied.
void Input::Release(int pointerId) {
  queue_.push_back(Pending{{.type = InputEventType::PointerUp, .pointerId = pointerId}, false, true});
}
// Reuses the focus-lost event with cancelOne set, so a single pointer is let go while other
// pointers and the keys stay held.
void Input::Cancel(int pointerId) {
  queue_.push_back(Pending{{.type = InputEventType::FocusLost, .pointerId = pointerId}, true, false});
}
void Input::KeyDown(std::string key) { Queue({.type = InputEventType::KeyDown, .key = std::move(key)}); }
void Input::KeyUp(std::string key) { Queue({.type = InputEventType::KeyUp, .key = std::move(key)}); }
void Input::SetScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }

Touch* Input::Find(int fingerId) {
  for (Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

void Input::Refresh() {
  if (frame_ == world_.time.frameCount) return;
  frame_ = world_.time.frameCount;
  // Ended and cancelled touches stayed listed for the frame that finished them and are dropped
  // only now.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  // These sets hold edges that last one frame; held_ is left alone because it carries over until a
  // key is let go.
  touchedThisFrame_.clear();
  down_.clear();
  up_.clear();
  mouseDown_ = mouseUp_ = false;
  activity_ = false;
  // Even an empty double-ended queue asks for memory: most frames have no events to sort.
  if (queue_.empty()) return;
  // An event that must wait holds back the later events of its own pointer or key (and a
  // general one holds back everything), so each source keeps its order.
  std::deque<Pending> waiting;
  std::set<int> heldPointers;
  std::set<std::string, std::less<>> heldKeys;
  bool holdAll = false;
  for (Pending& pending : queue_) {
    const InputEvent& event = pending.event;
    bool isKey = event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp;
    bool isPointer = event.type == InputEventType::PointerDown || event.type == InputEventType::PointerMove ||
                     event.type == InputEventType::PointerUp;
    bool held = holdAll || (isKey && heldKeys.contains(event.key)) ||
                (isPointer && heldPointers.contains(event.pointerId));
    if (!held && Apply(pending)) continue;
    if (isKey) {
      heldKeys.insert(event.key);
    } else if (isPointer) {
      heldPointers.insert(event.pointerId);
    } else {
      holdAll = true;
    }
    // event refers into pending, so its key or pointer id has to be recorded before this move.
    waiting.push_back(std::move(pending));
  }
  queue_ = std::move(waiting);
}

bool Input::Apply(const Pending& pending) {
  const InputEvent& event = pending.event;
  switch (event.type) {
    case InputEventType::PointerDown: {
      // A pointer that already began or ended in this frame waits, so a quick second tap does not
      // overwrite the first one's end.
      if (touchedThisFrame_.contains(event.pointerId)) return false;
      if (event.pointerId == 0) {
        mouse_ = event.position;
        mouseHeld_ = mouseDown_ = true;
      }
      activity_ = true;
      touchedThisFrame_.insert(event.pointerId);
      if (Touch* old = Find(event.pointerId)) {
        // A second press without a release: the old touch is replaced.
        *old = Touch{event.pointerId, TouchPhase::Began, event.position, {}, event.position};
      } else {
        touches_.push_back(Touch{event.pointerId, TouchPhase::Began, event.position, {}, event.position});
      }
      return true;
    }
    case InputEventType::PointerMove: {
      activity_ = true;
      if (event.pointerId == 0) mouse_ = event.position;
      if (Touch* touch = Find(event.pointerId)) {
        // Moves within a frame add up: from x 10 to 14 and then to 20 gives a delta of 10. A touch
        // that began this frame keeps its Began phase.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      }
      return true;
    }
    case InputEventType::PointerUp: {
      Touch* touch = Find(event.pointerId);
      // The release waits while the press is still new: pressed and released in frame 5, the touch
      // reads Began in 5, Ended in 6 and is gone in 7.
      if (touch != nullptr && touch->phase == TouchPhase::Began) return false;
      activity_ = true;
      glm::vec2 at = event.position;
      if (pending.inPlace) at = touch != nullptr ? touch->position : mouse_;
      if (event.pointerId == 0) {
        mouse_ = at;
        if (mouseHeld_) mouseUp_ = true;
        mouseHeld_ = false;
      }
      if (touch != nullptr) {
        touch->deltaPosition += at - touch->position;
        touch->position = at;
        touch->phase = TouchPhase::Ended;
        touchedThisFrame_.insert(event.pointerId);
      }
      return true;
    }
    case InputEventType::KeyDown: {
      if (event.repeat) return true;
      // Down, up, down of one key within a frame spreads over three frames: the second press waits
      // until the up edge has had its own frame.
      if (up_.contains(event.key) || down_.contains(event.key)) return false;
      activity_ = true;
      if (held_.insert(event.key).second) down_.insert(event.key);
      return true;
    }
    case InputEventType::KeyUp: {
      if (down_.contains(event.key)) return false;
      activity_ = true;
      if (held_.erase(event.key) > 0) up_.insert(event.key);
      return true;
    }
    case InputEventType::WindowResized:
      screenSize_ = glm::vec2(event.size);
      return true;
    case InputEventType::FocusLost:
    case InputEventType::Minimised: {
      // Everything held is let go: the player cannot be holding what the game no longer sees.
      bool onlyOne = pending.cancelOne;
      for (Touch& touch : touches_) {
        if (onlyOne && touch.fingerId != event.pointerId) continue;
        // Returning false here holds back the rest of the queue, so the new touch is seen as Began
        // for one frame before it is cancelled.
        if (touch.phase == TouchPhase::Began) return false;
        touch.phase = TouchPhase::Canceled;
        if (touch.fingerId == 0) mouseHeld_ = false;
      }
      if (!onlyOne) {
        for (const std::string& key : held_) up_.insert(key);
        held_.clear();
      }
      return true;
    }
    default:
      return true;
  }
}

int Input::touchCount() {
  Refresh();
  return static_cast<int>(touches_.size());
}
const std::vector<Touch>& Input::touches() {
  Refresh();
  return touches_;
}
// The pointer leads into the touch list, so use it within the frame; a later refresh can erase or
// move touches.
const Touch* Input::GetTouch(int index) {
  Refresh();
  return index >= 0 && index < static_cast<int>(touches_.size()) ? &touches_[static_cast<size_t>(index)]
                                                                 : nullptr;
}
const Touch* Input::FindTouch(int fingerId) {
  Refresh();
  return Find(fingerId);
}
glm::vec2 Input::mousePosition() {
  Refresh();
  return mouse_;
}
bool Input::GetMouseButton() {
  Refresh();
  return mouseHeld_;
}
bool Input::GetMouseButtonDown() {
  Refresh();
  return mouseDown_;
}
bool Input::GetMouseButtonUp() {
  Refresh();
  return mouseUp_;
}
bool Input::GetKey(std::string_view key) {
  Refresh();
  return held_.contains(key);
}
bool Input::GetKeyDown(std::string_view key) {
  Refresh();
  return down_.contains(key);
}
bool Input::GetKeyUp(std::string_view key) {
  Refresh();
  return up_.contains(key);
}
bool Input::AnyActivity() {
  Refresh();
  return activity_ || mouseHeld_ || !touches_.empty();
}

float Input::GetAxis(std::string_view name) {
  Refresh();
  float value = 0;
  bool horizontal = name == "Horizontal";
  if (!horizontal && name != "Vertical") return 0;
  auto held = [&](std::string_view a, std::string_view b) { return held_.contains(a) || held_.contains(b); };
  if (horizontal) {
    value += (held("D", "Right") ? 1.0f : 0.0f) - (held("A", "Left") ? 1.0f : 0.0f);
  } else {
    value += (held("W", "Up") ? 1.0f : 0.0f) - (held("S", "Down") ? 1.0f : 0.0f);
  }
  std::erase_if(feeds_, [](const Feed& feed) { return feed.owned && !feed.owner.IsAlive(); });
  // Feeds add to the keys before the clamp: D held with a stick at 0.5 makes 1.5 and reads 1,
  // while A with the same stick reads -0.5.
  for (const Feed& feed : feeds_) {
    glm::vec2 stick = feed.read();
    value += horizontal ? stick.x : stick.y;
  }
  return std::clamp(value, -1.0f, 1.0f);
}

uint64_t Input::AddAxisFeed(Handle<Thing> owner, std::function<glm::vec2()> feed) {
  // The owned flag tells a feed added without an owner, which stays until removed, from one whose
  // owner has since died.
  feeds_.push_back(Feed{++lastFeed_, owner, !owner.IsEmpty(), std::move(feed)});
  return lastFeed_;
}

void Input::RemoveAxisFeed(uint64_t id) {
  std::erase_if(feeds_, [id](const Feed& feed) { return feed.id == id; });
}

}  // namespace engine
