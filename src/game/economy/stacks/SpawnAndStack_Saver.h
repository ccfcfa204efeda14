#pragma once

#include <string>
#include <vector>

#include "game/framework/save/Save_LoadBase.h"

namespace engine {
class Assets;
}

namespace game {

class ISaveFeature;

/// Keeps a self-filling stack's content in the current shelter's file: the number of stacked
/// objects under `Key`, or, with variants, the number of each variant under `Key` + its index.
class SpawnAndStack_Saver : public Save_LoadBase {
 public:
  bool StoreObjectVariants = false;
  /// Resource paths of the templates the stack may hold.
  std::vector<std::string> Variants;

  SpawnAndStack_Saver() {
    LoadInManager = true;
    SaveInManager = true;
    ParentsCount = -1;
  }

  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<SpawnAndStack_Saver>& saver);

 private:
  ISaveFeature* _saveFeature = nullptr;
  engine::Assets* assets_ = nullptr;
};

}  // namespace game
