#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Label.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// A popping text: shows a value between two texts, grows to full size, waits, shrinks back and
/// then raises `OnComplete`, with a short punch as it appears. A new value cuts off a running
/// effect and starts it again.
class TextValueAddFX : public engine::Component {
 public:
  std::string TextBeforeValue;
  std::string TextAfterValue;
  engine::Handle<engine::Label> textBox;
  /// Seconds at full size before shrinking.
  float MaxScaleVaitDelay = 0.8f;
  /// Growing and shrinking; their durations are speeds.
  TweenScaleValues OnTween{engine::Vec3(1, 1, 1), 5};
  TweenScaleValues OffTween{engine::Vec3(0, 0, 0), 5};
  engine::EventList<> OnComplete;
  engine::EventList<> OnStart;

  bool isActive() const { return _isActive; }

  virtual void Activate(int value);
  virtual void Activate(const std::string& text);
  void Activate(double value);
  void Activate(float value);
  void Activate(uint32_t value);
  void Activate(uint64_t value);

  static void Describe(engine::Schema<TextValueAddFX>& fx);

 protected:
  bool _isActive = false;

 private:
  void ActivateFromInt(int value) { Activate(value); }
  void ActivateFromText(std::string text) { Activate(text); }
};

}  // namespace game
