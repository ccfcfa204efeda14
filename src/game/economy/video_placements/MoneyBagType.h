#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/video_placements/ShowObject.h"

namespace game {

/// One look of the money-bag pad: the pad object shown for rewards from `moneyBagSwitchThreshold`
/// up, with the label that shows the reward and the name it reports under.
class MoneyBagType : public ShowObject {
 public:
  int moneyBagSwitchThreshold = -1;
  engine::Handle<engine::Object> ActivatorObject;
  engine::Handle<engine::WorldText> rewardText;
  std::string Source;

  static void Describe(engine::Schema<MoneyBagType>& look) {
    look.Base<ShowObject>()
        .Field("moneyBagSwitchThreshold", &MoneyBagType::moneyBagSwitchThreshold)
        .Field("ActivatorObject", &MoneyBagType::ActivatorObject)
        .Field("rewardText", &MoneyBagType::rewardText)
        .Field("Source", &MoneyBagType::Source);
  }
};

/// A marker component of the money-bag pad; its number is read by nothing.
class MoneyBagConfig : public engine::Component {
 public:
  int d = 0;

  static void Describe(engine::Schema<MoneyBagConfig>& bag) {
    bag.Base<engine::Component>().Field("d", &MoneyBagConfig::d);
  }
};

}  // namespace game
