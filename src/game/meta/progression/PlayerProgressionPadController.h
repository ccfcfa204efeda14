#pragma once

#include <glm/vec4.hpp>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/framework/core/BaseController.h"
#include "game/meta/progression/PlayerProgressionModel.h"

namespace game {

/// The look that every progression pad shares, taken from the model when the popup opens.
struct PadStyle {
  glm::vec4 ActiveIconColor{1.0f};
  glm::vec4 ActiveTextColor{1.0f};
  glm::vec4 ActiveAbilityTextColor{1.0f};
  std::string inactiveFont;
  std::string activeFont;
};

/// One pad of the progression chain: its level, the summed value of its boost kind so far,
/// what it does and how many of its kind came before. An unbought pad is dimmed; buying it
/// lights it with a little burst.
class PlayerProgressionPadController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Object> Tint;
  engine::Handle<engine::Transform> Body;
  engine::Handle<engine::Label> levelText;
  engine::Handle<engine::ImageView> BG;
  glm::vec4 bgInactive{0.85f, 0.8f, 0.72f, 1.0f};
  glm::vec4 bgActive{1.0f};
  engine::Handle<engine::ImageView> particleImage;
  engine::Handle<engine::Label> icon;
  engine::Handle<engine::Label> valueText;
  engine::Handle<engine::Label> descriptionText;
  engine::Handle<engine::Label> abilityLevelText;
  bool _isBig = false;

  virtual void SetUp(const PlayerProgressionPad& padData, int level, int abilityLevel, float calculatedValue);
  virtual void Deactivate();
  virtual void ChangeColor();
  engine::Task Activate(bool animate);

  /// The shared look of all pads in this world.
  static PadStyle& Style(engine::World& world);

  static void Describe(engine::Schema<PlayerProgressionPadController>& pad);
};

}  // namespace game
