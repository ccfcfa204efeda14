#pragma once

#include <array>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/framework/core/BaseController.h"
#include "game/shelter/recycler/RecyclerGeneralConfig.h"

namespace game {

class RecyclerLogic;
class SpawnAndStack;

/// Which of the recycle room's stacks a set-up grows. `None` (-1) is the default and is left out
/// of the names: content that grows nothing simply does not name one.
enum class SetupSizeParameter {
  None = -1,
  ReceptionTableStackCapacity = 0,
  RecyclerInputStackCapacity = 1,
  RecyclerOutputStackCapacity = 2,
  SaveTableStackCapacity = 3,
};
constexpr auto EnumNames(SetupSizeParameter) {
  return std::array<std::string_view, 4>{"ReceptionTableStackCapacity", "RecyclerInputStackCapacity",
                                         "RecyclerOutputStackCapacity", "SaveTableStackCapacity"};
}

/// Gives the recycler on its object the configured number of items per box.
class RecyclerLogic_SetupByConfigController : public BaseController<RecyclerGeneralConfig> {
 public:
  void OnStart() override;
  static void Describe(engine::Schema<RecyclerLogic_SetupByConfigController>& setup);
};

/// Sizes one of the recycle room's stacks, and optionally its spawn amount, from the
/// recycler's configuration.
class SetupStackAndSpawnByConfigController : public BaseController<RecyclerGeneralConfig> {
 public:
  SetupSizeParameter stackSizeSetupType = SetupSizeParameter::None;
  bool IsSpawnAmountSetup = false;

  void OnStart() override;
  static void Describe(engine::Schema<SetupStackAndSpawnByConfigController>& setup);

 private:
  int LayersFor(SetupSizeParameter parameter) const;
};

}  // namespace game
