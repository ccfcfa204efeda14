#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/reflect/Schema.h"
#include "game/framework/popups/BaseModel.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/kit/boosts/PlayerBoostType.h"

namespace engine {
class Assets;
}

namespace game {

/// The boost kinds by name for authored lists, at their values (there is no kind 0).
constexpr auto EnumNames(PlayerBoostType) {
  return std::array<std::string_view, 9>{"-",           "MovementSpeed",    "ClearSpeed",
                                         "ClearRadius", "CarryCapacity",    "MoneyPickUpRadius",
                                         "TipsIncome",  "MoneyStackIncome", "TotalIncome"};
}

/// How one kind of progression pad looks: its boost, whether it uses the big pad, its icon,
/// the unit after its value and what it says.
class BoostPadModel : public BaseModel {
 public:
  PlayerBoostType type = PlayerBoostType::MovementSpeed;
  bool isBig = false;
  std::string icon;
  std::string valueSuffix = "%";
  std::string description;

  static void Describe(engine::Schema<BoostPadModel>& model) {
    model
        .Base<BaseModel>()
        // Authored as "boostType": "type" names the asset's own kind in content.
        .Field("boostType", &BoostPadModel::type)
        .Field("isBig", &BoostPadModel::isBig)
        .Field("icon", &BoostPadModel::icon)
        .Field("valueSuffix", &BoostPadModel::valueSuffix)
        .Field("description", &BoostPadModel::description);
  }
};

/// The pad models by boost kind, read once per run from their folder; the first of a kind wins.
class BoostPadRegistry {
 public:
  static constexpr std::string_view Folder = "UI/PopUp/PlayerLeveling/Boosts";
  static void Initialize(engine::Assets& assets);
  static std::shared_ptr<BoostPadModel> GetBoostModelByType(engine::Assets& assets, PlayerBoostType type);
};

/// One pad of the chain: its look, its raw value (percent, or carry units) and its token price.
struct PlayerProgressionPad {
  std::shared_ptr<BoostPadModel> boost;
  float boostValue = 0;
  int cost = 0;

  std::string icon() const { return boost ? boost->icon : std::string(); }

  static void Describe(engine::Schema<PlayerProgressionPad>& pad) {
    pad.Field("boost", &PlayerProgressionPad::boost)
        .Field("boostValue", &PlayerProgressionPad::boostValue)
        .Field("cost", &PlayerProgressionPad::cost);
  }
};

/// The chain of progression pads and how bought pads look. The chain is kept as three flat
/// lists, which remote settings may replace, and rebuilt into pads when it is used.
class PlayerProgressionModel : public BasePopupModel {
 public:
  int StartLevel = 2;
  glm::vec4 activeIconColor{1.0f};
  glm::vec4 activeTextColor{1.0f};
  glm::vec4 activeAbilityTextColor{1.0f};
  /// The fonts of unbought and bought pads; the interface draws one rounded font, so they are
  /// kept for the data only.
  std::string inactiveFont;
  std::string activeFont;
  std::vector<PlayerProgressionPad> playerProgressionPads;
  std::vector<float> BoostValues;
  std::vector<int> Costs;
  std::vector<PlayerBoostType> Types;

  /// Rebuilds the pads from the flat lists: as many as the longest list, a missing cell taking
  /// its default; a kind without a pad model is left out with a warning.
  void SyncProgressionPadsFromRemoteConfig(engine::Assets& assets);

  static void Describe(engine::Schema<PlayerProgressionModel>& model) {
    model.Base<BasePopupModel>()
        .Field("StartLevel", &PlayerProgressionModel::StartLevel)
        .Field("activeIconColor", &PlayerProgressionModel::activeIconColor)
        .Field("activeTextColor", &PlayerProgressionModel::activeTextColor)
        .Field("activeAbilityTextColor", &PlayerProgressionModel::activeAbilityTextColor)
        .Field("inactiveFont", &PlayerProgressionModel::inactiveFont)
        .Field("activeFont", &PlayerProgressionModel::activeFont)
        .Field("BoostValues", &PlayerProgressionModel::BoostValues)
        .Field("Costs", &PlayerProgressionModel::Costs)
        .Field("Types", &PlayerProgressionModel::Types)
        .Field("playerProgressionPads", &PlayerProgressionModel::playerProgressionPads);
  }
};

}  // namespace game
