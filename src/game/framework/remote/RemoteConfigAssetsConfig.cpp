/*
 * Decides which fields remote values may replace. KindOf turns a field's declared type name into a
 * kind, IsTypeSupported checks that kind against the authored switches, and IsFieldExcluded
 * rejects single keys. A field has to pass both checks to be overridden.
 */
#include "game/framework/remote/RemoteConfigAssetsConfig.h"

#include <algorithm>

namespace game {

// The names are compared whole and case-sensitively, so a type name outside this list, such as a
// list of another element type, yields Unsupported and the field is left alone.
RemoteFieldKind RemoteConfigAssetsConfig::KindOf(const engine::FieldInfo& field) {
  const std::string& name = field.typeName;
  if (name == "bool") return RemoteFieldKind::Bool;
  if (name == "int") return RemoteFieldKind::Int;
  if (name == "float") return RemoteFieldKind::Float;
  if (name == "enumeration") return RemoteFieldKind::Enum;
  if (name == "text") return RemoteFieldKind::String;
  if (name == "list of int") return RemoteFieldKind::ListInt;
  if (name == "list of float") return RemoteFieldKind::ListFloat;
  if (name == "list of text") return RemoteFieldKind::ListString;
  return RemoteFieldKind::Unsupported;
}

bool RemoteConfigAssetsConfig::IsTypeSupported(RemoteFieldKind kind) const {
  switch (kind) {
    case RemoteFieldKind::Bool:
      return checkBooleans;
    case RemoteFieldKind::Int:
      return checkIntegers;
    case RemoteFieldKind::Float:
      return checkFloats;
    case RemoteFieldKind::Enum:
      return checkEnums;
    case RemoteFieldKind::String:
      return checkStrings;
    case RemoteFieldKind::ListInt:
      return checkListsIntegers;
    case RemoteFieldKind::ListFloat:
      return checkListsFloats;
    case RemoteFieldKind::ListString:
      return checkListsStrings;
    case RemoteFieldKind::Unsupported:
      return false;
  }
  // Reached only by a value outside the enumerators, which is refused like Unsupported.
  return false;
}

// Compares the finished key exactly. Field "speed" of asset "Enemy" is excluded by "Enemy_speed"
// while the asset prefix is on, and by "speed" when it is off.
bool RemoteConfigAssetsConfig::IsFieldExcluded(std::string_view key) const {
  return std::find(excludedParameters.begin(), excludedParameters.end(), key) != excludedParameters.end();
}

void RemoteConfigAssetsConfig::Describe(engine::Schema<RemoteConfigAssetsConfig>& config) {
  using C = RemoteConfigAssetsConfig;
  config.Field("assets", &C::assets)
      .Field("runOnRemoteFetchedEvent", &C::runOnRemoteFetchedEvent)
      .Field("runAtStart", &C::runAtStart)
      .Field("checkBooleans", &C::checkBooleans)
      .Field("checkIntegers", &C::checkIntegers)
      .Field("checkFloats", &C::checkFloats)
      .Field("checkStrings", &C::checkStrings)
      .Field("checkEnums", &C::checkEnums)
      .Field("checkListsIntegers", &C::checkListsIntegers)
      .Field("checkListsFloats", &C::checkListsFloats)
      .Field("checkListsStrings", &C::checkListsStrings)
      .Field("useAssetNamePrefix", &C::useAssetNamePrefix)
      .Field("excludedParameters", &C::excludedParameters)
      .Field("printDebugs", &C::printDebugs);
}

}  // namespace game
