/*
 * Drives a progress bar from a stored copy of the event's goals. SetCheckpointValue has to come
 * before UpdateSliderValue, which returns at once while fewer than three goals are stored. An
 * update first decides which row's marks to fire, then tweens the slider to the position
 * TargetValue gives. Blinking runs beside this on the colours of the fill and background images,
 * so the two kinds of tween never write the same property.
 */
#include "game/shelter/events/EventSlider.h"

#include <algorithm>
#include <string>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/kit/activators/Interact.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/timed/UI_Timer.h"

namespace game {
namespace {

// The ratio is clamped, so a negative count stays at `from`. A zero or negative denominator yields
// `to` instead of dividing.
float Lerp(float from, float to, float numerator, float denominator) {
  float t = denominator > 0 ? std::clamp(numerator / denominator, 0.0f, 1.0f) : 1.0f;
  return from + (to - from) * t;
}

// The default text of a floating-point number: whole values without decimals.
std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace

void EventSliderCheckpoint::Describe(engine::Schema<EventSliderCheckpoint>& view) {
  view.Field("CheckMarkOn", &EventSliderCheckpoint::CheckMarkOn)
      .Field("CheckMarkOff", &EventSliderCheckpoint::CheckMarkOff)
      .Field("RewardText", &EventSliderCheckpoint::RewardText)
      .Field("CountText", &EventSliderCheckpoint::CountText);
}

void EventSlider::OnCreated() {
  // The resting colours are read before any blink can change them, because StopBlinking puts
  // exactly these back.
  if (engine::ImageView* fill = FillImage()) baseFillColor = fill->colour;
  if (engine::ImageView* background = sliderBackground.Get()) baseBGColor = background->colour;
  // The bar destroys its own object on a scene load. The IsDestroying check keeps it from asking
  // for that a second time when destruction is already under way.
  sceneLoaded_ = world().sceneLoaded.AddOwned(engine::Handle<engine::Thing>(this), [this](engine::Scene&) {
    if (!IsDestroying()) world().Destroy(object());
  });
}

void EventSlider::OnDestroyed() {
  if (sceneLoaded_) world().sceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

engine::ImageView* EventSlider::FillImage() const {
  engine::Slider* bar = slider.Get();
  if (bar == nullptr || bar->fillRect.Get() == nullptr) return nullptr;
  return bar->fillRect->object().GetComponent<engine::ImageView>();
}

// Labels are written only for rows that have both a view and a goal. AchievedCheckpoint and the
// fill stay as they were until the next UpdateSliderValue.
void EventSlider::SetCheckpointValue(const std::vector<Checkpoint>& CheckpointsValue,
                                     EventSliderType sliderType) {
  _checkpointsValue = CheckpointsValue;
  for (size_t i = 0; i < _checkpointsValue.size() && i < Checkpoints.size(); ++i) {
    RichTextWriter::TryToWrite(Checkpoints[i].RewardText.Get(),
                               MoneyFormatScript::MoneyRoundedFormat(_checkpointsValue[i].reward));
    RichTextWriter::TryToWrite(Checkpoints[i].CountText.Get(), std::to_string(_checkpointsValue[i].goal));
  }
  ShowIcons(sliderType);
}

// Percentage goals are reduced to their calculated counts and rewards, then take the same path as
// plain ones. This class reads only goal and reward from the result.
void EventSlider::SetCheckpointValue(const std::vector<PercentCheckpoint>& CheckpointsValue,
                                     EventSliderType sliderType) {
  std::vector<Checkpoint> converted;
  converted.reserve(CheckpointsValue.size());
  for (const PercentCheckpoint& percent : CheckpointsValue)
    converted.push_back(Checkpoint{percent.calculatedGoal, 0.2f, percent.calculatedReward});
  SetCheckpointValue(converted, sliderType);
}

void EventSlider::ShowIcons(EventSliderType sliderType) {
  _sliderType = sliderType;
  const auto& shown = sliderType != EventSliderType::WithHobo ? TicketIcons : HoboIcons;
  for (const auto& icon : shown) {
    if (engine::Object* found = icon.Get()) found->SetActive(true);
  }
}

// Interpolates inside the segment the value falls in. With goals 5, 10 and 20, a value of 7 gives
// 0.12 + 0.38 * 2/5 = 0.272 and 15 gives 0.5 + 0.4 * 5/10 = 0.7. At 20 the result jumps from just
// under 0.9 to 1. The goals are expected in ascending order.
float EventSlider::TargetValue(const std::vector<Checkpoint>& checkpoints, int value) {
  if (checkpoints.size() < 3) return 0;
  float g1 = static_cast<float>(checkpoints[0].goal);
  float g2 = static_cast<float>(checkpoints[1].goal);
  float g3 = static_cast<float>(checkpoints[2].goal);
  float v = static_cast<float>(value);
  if (v < g1) return Lerp(0, kFirstMark, v, g1);
  if (v < g2) return Lerp(kFirstMark, kSecondMark, v - g1, g2 - g1);
  if (v < g3) return Lerp(kSecondMark, kThirdMark, v - g2, g3 - g2);
  return 1;
}

void EventSlider::FireMark(size_t view, bool on) {
  if (view >= Checkpoints.size()) return;
  Interact* mark = on ? Checkpoints[view].CheckMarkOn.Get() : Checkpoints[view].CheckMarkOff.Get();
  if (mark != nullptr) mark->Activate();
}

// AchievedCheckpoint holds the goal's count, not its index. With goals 5, 10 and 20, a step from 4
// to 12 skips the first branch: row 0 gets its off mark, row 1 its on mark, and 10 is stored, so
// 13 fires nothing more. A lower value later moves the fill back but leaves the marks alone.
void EventSlider::UpdateSliderValue(int newValue) {
  if (_checkpointsValue.size() < 3) return;
  int g1 = _checkpointsValue[0].goal;
  int g2 = _checkpointsValue[1].goal;
  int g3 = _checkpointsValue[2].goal;
  // Only the row the value lands in fires its marks, and each goal fires once.
  if (newValue >= g3) {
    if (AchievedCheckpoint < g3) {
      AchievedCheckpoint = g3;
      FireMark(0, false);
      FireMark(1, false);
      FireMark(2, true);
    }
  } else if (newValue >= g2) {
    if (AchievedCheckpoint < g2) {
      AchievedCheckpoint = g2;
      FireMark(0, false);
      FireMark(1, true);
    }
  } else if (newValue >= g1) {
    if (AchievedCheckpoint < g1) {
      AchievedCheckpoint = g1;
      FireMark(0, true);
    }
  }
  engine::Slider* bar = slider.Get();
  if (bar == nullptr) return;
  // The previous tween is stopped first, or two of them would write the same slider. The new one
  // reads the slider's current value as its start, so quick updates continue from wherever the
  // fill has got to.
  fillTween_.Kill();
  engine::Handle<engine::Slider> held(bar);
  fillTween_ = engine::Tween::Float(
                   *bar, [held] { return held.Get() != nullptr ? held->value() : 0.0f; },
                   [held](float value) {
                     if (engine::Slider* target = held.Get()) target->SetValue(value);
                   },
                   TargetValue(_checkpointsValue, newValue), updateDuration)
                   .Eased(updateEase);
}

// Changes the two labels only. The stored goals still decide the fill and the marks, and the
// reward is written as a plain number, without the money format used by SetCheckpointValue.
void EventSlider::UpdateCheckpointVisual(int index, float goal, float reward) {
  if (index < 0 || index >= static_cast<int>(Checkpoints.size())) return;
  const EventSliderCheckpoint& view = Checkpoints[static_cast<size_t>(index)];
  RichTextWriter::TryToWrite(view.CountText.Get(), FloatText(goal));
  RichTextWriter::TryToWrite(view.RewardText.Get(), FloatText(reward));
}

// Needs both images, and does nothing if either is missing or a blink is already running. A second
// pair of endless tweens would replace the handles that StopBlinking needs to end the first.
void EventSlider::StartBlinking() {
  engine::ImageView* fill = FillImage();
  engine::ImageView* background = sliderBackground.Get();
  if (isBlinking || fill == nullptr || background == nullptr) return;
  isBlinking = true;
  // Loops back and forth without end, so only StopBlinking finishes it in normal use. The
  // callbacks hold a handle, not the reference, because the image may be destroyed while the tween
  // lives.
  auto blink = [this](engine::ImageView& image, engine::Color to) {
    engine::Handle<engine::ImageView> held(&image);
    return engine::Tween::Colour(
               image, [held] { return held.Get() != nullptr ? held->colour : engine::Color(1); },
               [held](engine::Color colour) {
                 if (engine::ImageView* target = held.Get()) target->colour = colour;
               },
               to, blinkTime)
        .Loops(-1, engine::LoopMode::Yoyo);
  };
  blinkTweenFill = blink(*fill, blinkFillColor);
  blinkTweenBG = blink(*background, blinkBackgroundColor);
}

void EventSlider::StopBlinking() {
  if (!isBlinking) return;
  isBlinking = false;
  // Both tweens end before the colours are restored; a live one would overwrite the resting colour
  // on its next step.
  blinkTweenFill.Kill();
  blinkTweenBG.Kill();
  if (engine::ImageView* fill = FillImage()) fill->colour = baseFillColor;
  if (engine::ImageView* background = sliderBackground.Get()) background->colour = baseBGColor;
  blinkTweenFill = {};
  blinkTweenBG = {};
}

void EventSlider::ShowTimer() {
  if (engine::Object* pad = TimerPad.Get()) pad->SetActive(true);
}

// The resting colours and isBlinking are not listed, since they are set at run time by OnCreated
// and the blink methods.
void EventSlider::Describe(engine::Schema<EventSlider>& bar) {
  using Self = EventSlider;
  bar.Base<engine::Component>()
      .Field("slider", &Self::slider)
      .Field("sliderBackground", &Self::sliderBackground)
      .Field("_sliderType", &Self::_sliderType)
      .Field("AchievedCheckpoint", &Self::AchievedCheckpoint)
      .Field("updateDuration", &Self::updateDuration)
      .Field("updateEase", &Self::updateEase)
      .Field("Checkpoints", &Self::Checkpoints)
      .Field("_checkpointsValue", &Self::_checkpointsValue)
      .Field("HoboIcons", &Self::HoboIcons)
      .Field("TicketIcons", &Self::TicketIcons)
      .Field("Timer", &Self::Timer)
      .Field("TimerPad", &Self::TimerPad)
      .Field("blinkTime", &Self::blinkTime)
      .Field("blinkFillColor", &Self::blinkFillColor)
      .Field("blinkBackgroundColor", &Self::blinkBackgroundColor)
      .Operation("UpdateSliderValue", &Self::UpdateSliderValue)
      .Operation("StartBlinking", &Self::StartBlinking)
      .Operation("StopBlinking", &Self::StopBlinking)
      .Operation("ShowTimer", &Self::ShowTimer);
}

}  // namespace game
