#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Publisher.h"
#include "engine/scene/Component.h"
#include "game/framework/remote/RemoteConfigAssetsConfig.h"

namespace game {

/// Lets the publisher's remote values replace, in memory, the public fields of the configuration
/// assets its config lists, so that tuning can change without a new build. A field is found by
/// its key (by default the asset's name, "_" and the field's name) and set when the remote value
/// for that key is not empty and fits the field; anything that does not fit leaves the field as
/// it was. The files on disk never change. Lives for the whole run.
class RemoteConfigAssetsController : public engine::Component {
 public:
  const std::shared_ptr<RemoteConfigAssetsConfig>& config() const { return config_; }
  void SetConfig(std::shared_ptr<RemoteConfigAssetsConfig> config) { config_ = std::move(config); }

  void OnCreated() override;
  void OnStart() override;

  /// Overrides every supported field of every listed asset; does nothing when `success` is false.
  void ApplyRemoteValues(bool success);
  /// The key a field is read from.
  std::string GetFieldName(const engine::Asset& asset, const engine::FieldInfo& field) const;
  /// Reads the field's remote value and applies it by the field's kind.
  void TryOverrideFieldRemotely(engine::Asset& asset, const engine::FieldInfo& field);
  /// The remote value for a key, logged when the config asks for it.
  std::string GetRemoteValueForField(std::string_view key) const;

  // The per-kind conversions; each leaves the field alone when the value does not fit.
  void OverrideBoolean(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideInteger(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideFloat(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideEnum(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideString(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideListInt(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideListFloat(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);
  void OverrideListString(engine::Asset& asset, const engine::FieldInfo& field, std::string_view value);

  /// "1", "1f", "1.0", "true", "True" and "TRUE", exactly.
  static bool IsBooleanTrue(std::string_view text);
  /// "0", "0f", "0.0", "false", "False" and "FALSE", exactly.
  static bool IsBooleanFalse(std::string_view text);
  void CheckPrintDebug(std::string_view key, const std::optional<std::string>& value) const;

  static void Describe(engine::Schema<RemoteConfigAssetsController>& controller);

 private:
  std::optional<std::string> RemoteValue(std::string_view key) const;

  std::shared_ptr<RemoteConfigAssetsConfig> config_;
  engine::IPublisher* publisher_ = nullptr;
};

}  // namespace game
