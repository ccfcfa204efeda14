#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "game/kit/helpers/TweenValues.h"
#include "game/shelter/events/Checkpoint.h"

namespace engine {
class ImageView;
class Label;
class Slider;
}  // namespace engine

namespace game {

class Interact;
class UI_Timer;

/// Which icons the bar shows beside its goals.
enum class EventSliderType { WithHobo = 0, WithTickets = 1 };
constexpr auto EnumNames(EventSliderType) {
  return std::array<std::string_view, 2>{"WithHobo", "WithTickets"};
}

/// The view of one goal on the bar: its reward and goal labels and the marks fired when it
/// becomes, or stops being, the last goal reached.
struct EventSliderCheckpoint {
  engine::Handle<Interact> CheckMarkOn;
  engine::Handle<Interact> CheckMarkOff;
  engine::Handle<engine::Label> RewardText;
  engine::Handle<engine::Label> CountText;

  static void Describe(engine::Schema<EventSliderCheckpoint>& view);
};

/// The bar a timed event shows on screen while it runs: progress towards three goals with
/// their rewards, the event's countdown and a warning blink. The goals sit at fixed places on
/// the bar (12 %, 50 % and 90 %), whatever their counts, and only reaching the last fills it.
/// An event makes one bar per run and destroys it at its end; a scene load removes a bar that
/// is still shown, so none outlives the shelter it belongs to.
class EventSlider : public engine::Component {
 public:
  static constexpr float kFirstMark = 0.12f;
  static constexpr float kSecondMark = 0.5f;
  static constexpr float kThirdMark = 0.9f;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::ImageView> sliderBackground;
  EventSliderType _sliderType = EventSliderType::WithHobo;
  int AchievedCheckpoint = 0;
  float updateDuration = 0.2f;
  engine::Ease updateEase = engine::Ease::OutSine;
  std::vector<EventSliderCheckpoint> Checkpoints;
  std::vector<Checkpoint> _checkpointsValue;
  std::vector<engine::Handle<engine::Object>> HoboIcons;
  std::vector<engine::Handle<engine::Object>> TicketIcons;
  engine::Handle<UI_Timer> Timer;
  engine::Handle<engine::Object> TimerPad;
  float blinkTime = 0.5f;
  engine::Color blinkFillColor{1, 1, 1, 1};
  engine::Color blinkBackgroundColor{1, 0, 0, 1};
  engine::Color baseFillColor{1, 1, 1, 1};
  engine::Color baseBGColor{1, 1, 1, 1};
  engine::TweenHandle blinkTweenFill;
  engine::TweenHandle blinkTweenBG;
  bool isBlinking = false;

  void SetCheckpointValue(const std::vector<Checkpoint>& CheckpointsValue, EventSliderType sliderType);
  void SetCheckpointValue(const std::vector<PercentCheckpoint>& CheckpointsValue, EventSliderType sliderType);
  void UpdateSliderValue(int newValue);
  void UpdateCheckpointVisual(int index, float goal, float reward);
  void StartBlinking();
  void StopBlinking();
  void ShowTimer();

  /// The bar's value for a progress count, from the three goals.
  static float TargetValue(const std::vector<Checkpoint>& checkpoints, int value);

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<EventSlider>& bar);

 private:
  engine::ImageView* FillImage() const;
  void ShowIcons(EventSliderType sliderType);
  void FireMark(size_t view, bool on);

  engine::Connection sceneLoaded_;
  engine::TweenHandle fillTween_;
};

}  // namespace game
