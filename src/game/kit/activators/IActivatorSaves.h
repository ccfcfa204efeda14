#pragma once

#include <string_view>

namespace game {

/// Which save file a value of the activators lives in.
enum class ActivatorSaveFile { General = 0, Player = 1, FlopHouseSpecific = 2 };

/// What the activators need of the save store: whole numbers and flags by key in one of the
/// save files. A value that is missing or cannot be read gives the default. The save store
/// serves it through the composition root.
class IActivatorSaves {
 public:
  virtual ~IActivatorSaves() = default;
  virtual bool IsKeyPresent(std::string_view key, ActivatorSaveFile file) = 0;
  virtual int LoadInt(std::string_view key, int defaultValue, ActivatorSaveFile file) = 0;
  virtual void SaveInt(int value, std::string_view key, ActivatorSaveFile file) = 0;
  virtual bool LoadBool(std::string_view key, bool defaultValue, ActivatorSaveFile file) = 0;
  virtual void SaveBool(bool value, std::string_view key, ActivatorSaveFile file) = 0;
};

}  // namespace game
