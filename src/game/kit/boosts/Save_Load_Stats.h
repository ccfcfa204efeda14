#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class IKitSaveStore;

/// Keeps the own stats of the `Stats` beside it in the shelter's file, one number per stat
/// under the key followed by the stat's name. After a load every upgrade saves them all.
/// The keyed savers' base of the save store decides when it loads and saves; until that base
/// is joined here, `Load` and `Save` are called by whoever owns the scene's savers.
class Save_Load_Stats : public engine::Component {
 public:
  std::string Key;

  std::string FULL_KEY(std::string_view name) const { return Key + std::string(name); }
  void Load();
  void Save();

  static void Describe(engine::Schema<Save_Load_Stats>& saver);

 private:
  IKitSaveStore* _saveFeature = nullptr;
};

}  // namespace game
