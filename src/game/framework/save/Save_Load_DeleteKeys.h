#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class IPreferences;
}

namespace game {

/// Forgets a list of preferences when scene wiring asks it to. The save files are left alone,
/// and the preferences are written out whenever they next are.
class Save_Load_DeleteKeys : public engine::Component {
 public:
  std::vector<std::string> keys;

  void DeleteSavedValues();

  static void Describe(engine::Schema<Save_Load_DeleteKeys>& deleter);

 private:
  engine::IPreferences* preferences_ = nullptr;
};

}  // namespace game
