#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/framework/popups/BaseModel.h"

namespace game {

/// What the level bar shows: every point gathered against the sum of the goals so far, or the
/// points of the current level against its own goal.
enum class DisplayTypes { TotalXP = 0, currentLevelXP = 1 };
constexpr auto EnumNames(DisplayTypes) {
  return std::array<std::string_view, 2>{"TotalXP", "currentLevelXP"};
}

/// The star level's rules: the points each level needs, whether levels are shown from 1, and
/// how the bar reads.
class StarLevelModel : public BaseModel {
 public:
  bool startFrom1 = false;
  DisplayTypes displayType = DisplayTypes::TotalXP;
  /// The points needed to pass each level, by level index from 0.
  std::vector<int> levels;

  static void Describe(engine::Schema<StarLevelModel>& model) {
    model.Base<BaseModel>()
        .Field("startFrom1", &StarLevelModel::startFrom1)
        .Field("displayType", &StarLevelModel::displayType)
        .Field("levels", &StarLevelModel::levels);
  }
};

}  // namespace game
