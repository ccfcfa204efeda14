#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class IKitSaveStore;

/// Keeps the walk speed of the movement controller beside it in the shelter's file. Since the
/// speed lives in the shared movement asset, a loaded speed holds for every walker of that
/// asset for the rest of the run. Like the other kit savers it waits for the keyed savers' base
/// of the save store; until then `Load` and `Save` are called by whoever owns the savers.
class Save_Load_MovementSpeed : public engine::Component {
 public:
  std::string Key;

  std::string FULL_KEY() const { return Key + "MOVEMENT_SPEED"; }
  void Load();
  void Save();

  static void Describe(engine::Schema<Save_Load_MovementSpeed>& saver);

 private:
  IKitSaveStore* _saveFeature = nullptr;
};

}  // namespace game
