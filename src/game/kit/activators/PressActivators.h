#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/kit/activators/ICheckUITap.h"
#include "game/kit/activators/RepetebleActivatorBase.h"

namespace game {

enum class pressType { GetUp = 0, GetDown = 1, GetKey = 2 };
/// The touch phase a touch activator waits for, in the order of `engine::TouchPhase`.
enum class touchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
constexpr auto EnumNames(touchPhase) {
  return std::array<std::string_view, 5>{"Began", "Moved", "Stationary", "Ended", "Canceled"};
}
constexpr auto EnumNames(pressType) { return std::array<std::string_view, 3>{"GetUp", "GetDown", "GetKey"}; }

/// Where the pointer is for a tap test: the first touch on a handheld device (none without a
/// touch), otherwise the mouse.
std::optional<glm::vec2> PointerForTapTest(engine::World& world);
/// Whether the interface catches the pointer at that point (the engine's own hit test).
bool IsOverInterface(engine::World& world, glm::vec2 pointer);

/// A key held, pressed or released in this frame, optionally ignored over the interface.
/// Shared by the key activator and its older form.
template <typename Base>
class KeyPressCheck : public Base, public ICheckUITap {
 public:
  /// The key's name as the window reports it ("Space", "E").
  std::string Key = "Space";
  pressType PressType = pressType::GetKey;
  bool ChechUI = false;

  bool Check() override {
    if (ChechUI && !PassesTapTest(this->world(), *this)) return false;
    auto& input = this->world().template GetSystem<engine::Input>();
    switch (PressType) {
      case pressType::GetUp:
        return input.GetKeyUp(Key);
      case pressType::GetDown:
        return input.GetKeyDown(Key);
      case pressType::GetKey:
        return input.GetKey(Key);
    }
    return false;
  }

  static void Describe(engine::Schema<KeyPressCheck>& activator) {
    activator.template Base<Base>()
        .Field("Key", &KeyPressCheck::Key)
        .Field("PressType", &KeyPressCheck::PressType)
        .Field("ChechUI", &KeyPressCheck::ChechUI)
        .Field("UICanvas", &KeyPressCheck::UICanvas);
  }
};

/// A touch in a given phase (or any touch), optionally ignored over the interface.
template <typename Base>
class ScreenTouchCheck : public Base, public ICheckUITap {
 public:
  bool AnyTouch = false;
  touchPhase PressType = touchPhase::Began;
  bool ChechUI = false;

  bool Check() override {
    if (ChechUI) {
      if (!PassesTapTest(this->world(), *this)) return false;
      Tested(glm::vec2(screanPos));
    }
    auto& input = this->world().template GetSystem<engine::Input>();
    if (input.touchCount() == 0) return false;
    if (AnyTouch) return true;
    return static_cast<int>(input.GetTouch(0)->phase) == static_cast<int>(PressType);
  }

  static void Describe(engine::Schema<ScreenTouchCheck>& activator) {
    activator.template Base<Base>()
        .Field("AnyTouch", &ScreenTouchCheck::AnyTouch)
        .Field("PressType", &ScreenTouchCheck::PressType)
        .Field("ChechUI", &ScreenTouchCheck::ChechUI)
        .Field("UICanvas", &ScreenTouchCheck::UICanvas);
  }

 protected:
  virtual void Tested(glm::vec2) {}
};

/// Fires its lists while a key is pressed in the chosen way.
class KeyPressActivator : public KeyPressCheck<RepetebleActivator> {
 public:
  static void Describe(engine::Schema<KeyPressActivator>& activator) {
    activator.Base<KeyPressCheck<RepetebleActivator>>();
  }
};

/// The older key trigger that fires an `Interact`.
class OldKeyPress : public KeyPressCheck<RepetebleOutInteractActivator> {
 public:
  static void Describe(engine::Schema<OldKeyPress>& activator) {
    activator.Base<KeyPressCheck<RepetebleOutInteractActivator>>();
  }
};

/// Fires its lists on touches; remembers where in the world the tested pointer points.
class ScreenTouchActivator : public ScreenTouchCheck<RepetebleActivator> {
 public:
  std::optional<engine::Vec3> WorldTouchPosition;

  static void Describe(engine::Schema<ScreenTouchActivator>& activator) {
    activator.Base<ScreenTouchCheck<RepetebleActivator>>();
  }

 protected:
  void Tested(glm::vec2 pointer) override;
};

/// The older touch trigger that fires an `Interact`.
class OldScreenTouch : public ScreenTouchCheck<RepetebleOutInteractActivator> {
 public:
  static void Describe(engine::Schema<OldScreenTouch>& activator) {
    activator.Base<ScreenTouchCheck<RepetebleOutInteractActivator>>();
  }
};

}  // namespace game
