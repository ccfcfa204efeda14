/*
 * Fills one progression pad with its texts and switches it between the dimmed and the bought look.
 * SetUp writes the labels and ends in Deactivate, so a pad starts dimmed; Activate removes the
 * tint, optionally plays the pop and burst, and finishes with ChangeColor. The text and icon
 * colours for bought pads come from a PadStyle held in the world's statics, which has to be filled
 * before ChangeColor runs or its default white is used.
 */
#include "game/meta/progression/PlayerProgressionPadController.h"

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

PadStyle& PlayerProgressionPadController::Style(engine::World& world) { return world.Statics<PadStyle>(); }

// The value arrives already calculated and is only formatted here: 12.5 with the suffix "%" reads
// "+12.5%". A pad without a boost model gets an empty suffix, description and icon.
void PlayerProgressionPadController::SetUp(const PlayerProgressionPad& padData, int level, int abilityLevel,
                                           float calculatedValue) {
  if (engine::Label* text = levelText.Get()) text->SetText(fmt::format("level {}", level));
  const std::string suffix = padData.boost ? padData.boost->valueSuffix : std::string();
  if (engine::Label* text = valueText.Get()) text->SetText(fmt::format("+{}{}", calculatedValue, suffix));
  if (engine::Label* text = descriptionText.Get())
    text->SetText(padData.boost ? padData.boost->description : "");
  if (engine::Label* image = icon.Get()) image->SetText(padData.icon());
  if (engine::Label* text = abilityLevelText.Get())
    text->SetText(_isBig ? fmt::format("lvl {}", abilityLevel) : std::to_string(abilityLevel));
  Deactivate();
}

// Restores only the tint and background; label and icon colours set by ChangeColor stay as they
// are.
void PlayerProgressionPadController::Deactivate() {
  if (engine::Object* tint = Tint.Get()) tint->SetActive(true);
  if (engine::ImageView* bg = BG.Get()) bg->colour = bgInactive;
}

void PlayerProgressionPadController::ChangeColor() {
  const PadStyle& style = Style(world());
  if (engine::ImageView* bg = BG.Get()) bg->colour = bgActive;
  for (auto* label : {levelText.Get(), valueText.Get(), descriptionText.Get()}) {
    if (label != nullptr) label->colour = style.ActiveTextColor;
  }
  if (engine::Label* text = abilityLevelText.Get()) text->colour = style.ActiveAbilityTextColor;
  // A big pad's icon keeps its own colour; only small pads take the shared one.
  if (engine::Label* image = icon.Get(); image != nullptr && !_isBig) image->colour = style.ActiveIconColor;
}

// The tint goes at once, while the bought colours wait until 0.25 into the animation. Without
// animation nothing is awaited and the colours follow directly.
engine::Task PlayerProgressionPadController::Activate(bool animate) {
  if (engine::Object* tint = Tint.Get()) tint->SetActive(false);
  if (animate) {
    if (engine::Transform* body = Body.Get()) {
      // The steps run one after another: 0.3 growing, 0.1 holding and 0.2 shrinking, 0.6 in total.
      engine::Sequence pop = engine::Tween::NewSequence(*this);
      pop.Append(engine::Tween::ScaleTo(*body, 1.3f, 0.3f).Eased(engine::Ease::OutQuad))
          .AppendInterval(0.1f)
          .Append(engine::Tween::ScaleTo(*body, 1.0f, 0.2f).Eased(engine::Ease::InQuad));
      pop.Unscaled();
    }
    if (engine::ImageView* burst = particleImage.Get()) {
      engine::Transform& at = burst->transform();
      engine::Tween::ScaleTo(at, _isBig ? 3.0f : 2.0f, 0.65f).Eased(engine::Ease::OutQuad).Unscaled();
      // The fade starts after 0.25 and lasts 0.4, so it ends at 0.65 together with the burst's
      // scaling.
      engine::Tween::Float(
          *burst, [burst] { return burst->colour.a; }, [burst](float a) { burst->colour.a = a; }, 0.0f, 0.4f)
          .Delay(0.25f)
          .Eased(engine::Ease::OutQuad)
          .Unscaled();
    }
    co_await NumbersExtended::AsyncWait(world(), 0.25f);
  }
  ChangeColor();
}

void PlayerProgressionPadController::Describe(engine::Schema<PlayerProgressionPadController>& pad) {
  pad.Base<BaseController<BaseControllerConfig>>()
      .Field("Tint", &PlayerProgressionPadController::Tint)
      .Field("Body", &PlayerProgressionPadController::Body)
      .Field("levelText", &PlayerProgressionPadController::levelText)
      .Field("BG", &PlayerProgressionPadController::BG)
      .Field("bgInactive", &PlayerProgressionPadController::bgInactive)
      .Field("bgActive", &PlayerProgressionPadController::bgActive)
      .Field("particleImage", &PlayerProgressionPadController::particleImage)
      .Field("icon", &PlayerProgressionPadController::icon)
      .Field("valueText", &PlayerProgressionPadController::valueText)
      .Field("descriptionText", &PlayerProgressionPadController::descriptionText)
      .Field("abilityLevelText", &PlayerProgressionPadController::abilityLevelText)
      .Field("_isBig", &PlayerProgressionPadController::_isBig);
}

}  // namespace game
