#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Preferences.h"
#include "engine/core/Storage.h"

namespace platform {

/// Preferences kept as one JSON object in the data folder, replaced whole on every save. A file
/// that cannot be understood is moved aside to `<stem>.damaged.json` (or, when that is taken by
/// an earlier one, `<stem>.damaged-2.json` and so on), where it can still be looked at, with a
/// warning, and the game starts from the defaults. When it cannot be moved aside, it is never
/// written over.
class FilePreferences : public engine::IPreferences {
 public:
  /// Reads `fileName` from `storage` at once; the storage must outlive this object.
  explicit FilePreferences(engine::IStorage& storage, std::string fileName = "preferences.json");

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  /// The name a damaged file is moved to; later ones get the next free `attempt`.
  std::string DamagedName(int attempt = 1) const;

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();

  engine::IStorage& storage_;
  std::string fileName_;
  std::map<std::string, Value, std::less<>> values_;
  /// The file could not be read nor moved aside: saving would destroy it.
  bool keepFile_ = false;
};

}  // namespace platform
