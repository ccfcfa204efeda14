#pragma once

#include <string>

#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;

/// Keeps the walk speed of the movement controller beside it in the shelter's file. Since the
/// speed lives in the shared movement asset, a loaded speed holds for every walker of that
/// asset for the rest of the run.
class Save_Load_MovementSpeed : public Save_LoadBase {
 public:
  std::string FULL_KEY() const { return Key + "MOVEMENT_SPEED"; }
  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<Save_Load_MovementSpeed>& saver);

 private:
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
