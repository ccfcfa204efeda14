#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace engine {
struct FieldInfo;
}

namespace game {

/// The kinds of field a remote value can replace; everything else is left alone.
enum class RemoteFieldKind { Unsupported, Bool, Int, Float, Enum, String, ListInt, ListFloat, ListString };

/// Which configuration assets the publisher's remote values may change, which kinds of field
/// they may touch and how their keys are formed. Authored once; read by the component that
/// applies the values.
class RemoteConfigAssetsConfig : public engine::Asset {
 public:
  /// The assets whose fields may be overridden, in the order they are visited.
  std::vector<std::shared_ptr<engine::Asset>> assets;
  bool runOnRemoteFetchedEvent = true;
  /// Also applies the values once when the component starts, as after a successful fetch.
  bool runAtStart = false;
  bool checkBooleans = true;
  bool checkIntegers = true;
  bool checkFloats = true;
  bool checkStrings = true;
  bool checkEnums = true;
  bool checkListsIntegers = true;
  bool checkListsFloats = true;
  bool checkListsStrings = true;
  /// Keys are the asset's name, "_" and the field's name; off, the field's name alone.
  bool useAssetNamePrefix = true;
  /// Keys that are never overridden.
  std::vector<std::string> excludedParameters;
  bool printDebugs = false;

  /// The kind a field has, read from the name its type declares.
  static RemoteFieldKind KindOf(const engine::FieldInfo& field);
  /// Whether fields of this kind are overridden at all.
  bool IsTypeSupported(RemoteFieldKind kind) const;
  bool IsFieldExcluded(std::string_view key) const;

  static void Describe(engine::Schema<RemoteConfigAssetsConfig>& config);
};

}  // namespace game
