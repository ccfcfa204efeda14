#pragma once

#include <string>
#include <string_view>

#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;

/// Keeps the own stats of the `Stats` beside it in the shelter's file, one number per stat
/// under the key followed by the stat's name. After a load every upgrade saves them all (each
/// further load subscribes once more). Its base decides when it loads and saves.
class Save_Load_Stats : public Save_LoadBase {
 public:
  std::string FULL_KEY(std::string_view name) const { return Key + std::string(name); }
  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<Save_Load_Stats>& saver);

 private:
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
