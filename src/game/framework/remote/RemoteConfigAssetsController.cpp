/*
 * Overwrites fields of the configured assets with text values obtained from the publisher. A
 * successful fetch, or the component's start, leads to ApplyRemoteValues, which walks the assets'
 * reflected fields, filters them through the config and passes each remaining one to
 * TryOverrideFieldRemotely. That looks up the value by key and picks the parser for the field's
 * kind; the parsed result goes through the field's own load step as JSON. Number and list text
 * that cannot be parsed leaves the field as it was.
 */
#include "game/framework/remote/RemoteConfigAssetsController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace game {
namespace {

/// Remote fields are set through the same loading step as authored ones, with values built here;
/// a value the field refuses shows up as an error of this context.
class RemoteLoadContext final : public engine::LoadContext {
 public:
  explicit RemoteLoadContext(const engine::TypeRegistry& types) : types_(types) {}
  const engine::TypeRegistry& Types() const override { return types_; }
  // The supported kinds are plain values and lists of them, so this context resolves no assets or
  // objects and drops deferred work.
  std::shared_ptr<engine::Asset> LoadAsset(std::string_view, const std::type_info&) override {
    return nullptr;
  }
  void Defer(std::function<void(engine::LoadContext&)>) override {}
  engine::Thing* FindObject(std::string_view) override { return nullptr; }

 private:
  const engine::TypeRegistry& types_;
};

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsInvariantSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsInvariantSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsInvariantSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A 32-bit integer as the invariant culture writes it: white space around, a leading sign,
/// digits and nothing else.
std::optional<int32_t> ParseInvariantInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Stopping here keeps a long run of digits from overflowing the 64-bit sum. The bound is one
    // above the largest int so that 2147483648 survives until the sign is applied: with a minus it
    // is the lowest int, without one the check below refuses it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::lowest() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

/// A 32-bit float as the invariant culture writes it: white space around, a leading sign,
/// digits with at most one "." and an exponent. No group separators, no ",".
std::optional<float> ParseInvariantFloat(std::string_view text) {
  text = Trim(text);
  std::string digits;
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    // A plus sign is accepted but not copied, because std::from_chars does not take one.
    if (text[at] == '-') digits += '-';
    ++at;
  }
  size_t mantissaDigits = 0;
  while (at < text.size() && IsDigit(text[at])) digits += text[at++], ++mantissaDigits;
  if (at < text.size() && text[at] == '.') {
    digits += text[at++];
    while (at < text.size() && IsDigit(text[at])) digits += text[at++], ++mantissaDigits;
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, while "." alone is refused.
  if (mantissaDigits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    digits += text[at++];
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) digits += text[at++];
    size_t exponentDigits = 0;
    while (at < text.size() && IsDigit(text[at])) digits += text[at++], ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // Leftover characters refuse the whole text, so "1,5" and "2.5f" give no number.
  if (at != text.size()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number outside the range of float is refused too, for example "1e39".
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Empty pieces are kept: "1;2;" gives "1", "2" and "", and an empty text gives one empty piece.
// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t semicolon = text.find(';', start);
    pieces.push_back(
        text.substr(start, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - start));
    if (semicolon == std::string_view::npos) return pieces;
    start = semicolon + 1;
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because std::tolower is undefined for negative char values other
           // than EOF.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

/// The member names of an enumeration field. The field's schema tells them only in the message
/// it gives for a value that is not a name, so they are read from there.
std::vector<std::string> EnumNamesOf(const engine::TypeRegistry& types, engine::Asset& asset,
                                     const engine::FieldInfo& field) {
  RemoteLoadContext probe(types);
  // Null is loaded only to provoke the error message. If no error is raised, the list stays empty
  // and no name can match.
  field.load(&asset, nlohmann::json(), probe);
  std::vector<std::string> names;
  if (probe.Errors().empty()) return names;
  const std::string& message = probe.Errors().front();
  constexpr std::string_view kBefore = "expected one of ";
  constexpr std::string_view kAfter = ", found ";
  size_t begin = message.find(kBefore);
  // The last ", found " is searched for, so the list runs up to the closing part of the message.
  // Text containing "expected one of Low, High, found null" leaves "Low, High", which splits into
  // two names.
  size_t end = message.rfind(kAfter);
  if (begin == std::string::npos || end == std::string::npos || end < begin + kBefore.size()) return names;
  begin += kBefore.size();
  std::string_view list(message.data() + begin, end - begin);
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(", ", start);
    names.emplace_back(
        list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 2;
  }
  return names;
}

// This is the prefix of the remote keys: path "Configs/DevToolsConfig" gives "DevToolsConfig". An
// asset without a path goes by its type's name, so two such assets of one type share their keys.
std::string AssetName(const engine::Asset& asset) {
  const std::string& path = asset.path();
  if (path.empty()) return asset.type() != nullptr ? asset.type()->name : std::string();
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void RemoteConfigAssetsController::OnCreated() {
  if (config_ && config_->runOnRemoteFetchedEvent) {
    if (publisher_ != nullptr) {
      // The callback holds a handle instead of this, so a fetch that ends after the component has
      // gone does nothing.
      engine::Handle<RemoteConfigAssetsController> self(this);
      publisher_->OnRemoteFetched([self](bool success) {
        if (auto* controller = self.Get()) controller->ApplyRemoteValues(success);
      });
    } else {
      engine::Log::Warning("[RemoteConfigAssets] No publisher; remote values are never applied");
    }
  }
  // Done whether or not there is a config or a publisher.
  world().KeepAcrossLoads(object());
}

void RemoteConfigAssetsController::OnStart() {
  // Passes true because no fetch result is at hand here; whatever values the publisher has at this
  // point are applied.
  if (config_ && config_->runAtStart) ApplyRemoteValues(true);
}

void RemoteConfigAssetsController::ApplyRemoteValues(bool success) {
  if (!success || !config_) return;
  for (const auto& asset : config_->assets) {
    if (!asset || asset->type() == nullptr) continue;
    // The kind is checked first, so no key is built for a kind that is switched off. Empty asset
    // slots and assets without type information are skipped.
    for (const engine::FieldInfo& field : asset->type()->fields) {
      if (!config_->IsTypeSupported(RemoteConfigAssetsConfig::KindOf(field))) continue;
      if (config_->IsFieldExcluded(GetFieldName(*asset, field))) continue;
      TryOverrideFieldRemotely(*asset, field);
    }
  }
}

std::string RemoteConfigAssetsController::GetFieldName(const engine::Asset& asset,
                                                       const engine::FieldInfo& field) const {
  if (config_ && !config_->useAssetNamePrefix) return field.name;
  return AssetName(asset) + "_" + field.name;
}

void RemoteConfigAssetsController::TryOverrideFieldRemotely(engine::Asset& asset,
                                                            const engine::FieldInfo& field) {
  std::string key = GetFieldName(asset, field);
  std::optional<std::string> value = RemoteValue(key);
  CheckPrintDebug(key, value);
  // An empty value counts as no override, so a text field cannot be cleared remotely.
  if (!value || value->empty()) return;
  switch (RemoteConfigAssetsConfig::KindOf(field)) {
    case RemoteFieldKind::Bool:
      OverrideBoolean(asset, field, *value);
      break;
    case RemoteFieldKind::Int:
      OverrideInteger(asset, field, *value);
      break;
    case RemoteFieldKind::Float:
      OverrideFloat(asset, field, *value);
      break;
    case RemoteFieldKind::Enum:
      OverrideEnum(asset, field, *value);
      break;
    case RemoteFieldKind::String:
      OverrideString(asset, field, *value);
      break;
    case RemoteFieldKind::ListInt:
      OverrideListInt(asset, field, *value);
      break;
    case RemoteFieldKind::ListFloat:
      OverrideListFloat(asset, field, *value);
      break;
    case RemoteFieldKind::ListString:
      OverrideListString(asset, field, *value);
      break;
    case RemoteFieldKind::Unsupported:
      break;
  }
}

// Gives an empty string both for a missing and for an empty value. It only reads: the config's
// kind switches and excluded keys are not consulted.
std::string RemoteConfigAssetsController::GetRemoteValueForField(std::string_view key) const {
  std::optional<std::string> value = RemoteValue(key);
  CheckPrintDebug(key, value);
  return value.value_or(std::string());
}

namespace {
// The context lives only for this call and its errors are not read, so a value the field refuses
// is not reported.
void Load(const engine::World& world, engine::Asset& asset, const engine::FieldInfo& field,
          const nlohmann::json& value) {
  RemoteLoadContext context(world.types);
  field.load(&asset, value, context);
}
}  // namespace

void RemoteConfigAssetsController::OverrideBoolean(engine::Asset& asset, const engine::FieldInfo& field,
                                                   std::string_view value) {
  // Every text outside the spellings of IsBooleanTrue loads false, including "yes" and " true"
  // with its leading space.
  Load(world(), asset, field, IsBooleanTrue(value));
}

void RemoteConfigAssetsController::OverrideInteger(engine::Asset& asset, const engine::FieldInfo& field,
                                                   std::string_view value) {
  // The boolean spellings are tried before the parser. "true" and "1.0" therefore set 1, although
  // the parser would refuse both, while "2.0" matches nothing and leaves the field unchanged.
  std::optional<int32_t> number = IsBooleanTrue(value)    ? 1
                                  : IsBooleanFalse(value) ? 0
                                                          : ParseInvariantInt(value);
  if (number) Load(world(), asset, field, *number);
}

void RemoteConfigAssetsController::OverrideFloat(engine::Asset& asset, const engine::FieldInfo& field,
                                                 std::string_view value) {
  // Same order as for integers: "1f" is accepted as a spelling of true, but "2f" reaches the
  // parser and is refused.
  std::optional<float> number = IsBooleanTrue(value)    ? 1.0f
                                : IsBooleanFalse(value) ? 0.0f
                                                        : ParseInvariantFloat(value);
  if (number) Load(world(), asset, field, static_cast<double>(*number));
}

void RemoteConfigAssetsController::OverrideEnum(engine::Asset& asset, const engine::FieldInfo& field,
                                                std::string_view value) {
  std::string_view text = Trim(value);
  // Numeric text is loaded as an integer and is not compared with the member names here.
  if (auto number = ParseInvariantInt(text)) {
    Load(world(), asset, field, *number);
    return;
  }
  for (const std::string& name : EnumNamesOf(world().types, asset, field)) {
    if (EqualsIgnoringCase(name, text)) {
      // Loads the schema's spelling, not the remote one, so "middle" arrives as "Middle". Text
      // that matches no name changes nothing.
      Load(world(), asset, field, name);
      return;
    }
  }
}

void RemoteConfigAssetsController::OverrideString(engine::Asset& asset, const engine::FieldInfo& field,
                                                  std::string_view value) {
  // The text is loaded as received, with surrounding white space kept.
  Load(world(), asset, field, std::string(value));
}

void RemoteConfigAssetsController::OverrideListInt(engine::Asset& asset, const engine::FieldInfo& field,
                                                   std::string_view value) {
  nlohmann::json list = nlohmann::json::array();
  for (std::string_view piece : SplitPieces(value)) {
    std::optional<int32_t> number = ParseInvariantInt(piece);
    // One bad piece abandons the whole list, so the field never receives part of it. "1; 2" loads
    // two numbers because each piece is trimmed, but "1;2;" is refused for its empty last piece.
    if (!number) return;
    list.push_back(*number);
  }
  Load(world(), asset, field, list);
}

void RemoteConfigAssetsController::OverrideListFloat(engine::Asset& asset, const engine::FieldInfo& field,
                                                     std::string_view value) {
  nlohmann::json list = nlohmann::json::array();
  for (std::string_view piece : SplitPieces(value)) {
    std::optional<float> number = ParseInvariantFloat(piece);
    // All or nothing, as for integers: "0.5;x" leaves the old list in place.
    if (!number) return;
    list.push_back(static_cast<double>(*number));
  }
  Load(world(), asset, field, list);
}

void RemoteConfigAssetsController::OverrideListString(engine::Asset& asset, const engine::FieldInfo& field,
                                                      std::string_view value) {
  nlohmann::json list = nlohmann::json::array();
  // Pieces are neither trimmed nor dropped: "a; b;" loads "a", " b" and "". An item cannot contain
  // a semicolon, as there is no escape for it.
  for (std::string_view piece : SplitPieces(value)) list.push_back(std::string(piece));
  Load(world(), asset, field, list);
}

// Matches whole, untrimmed text. For a number field " 1" is missed here but still becomes 1 in the
// parser, which trims.
bool RemoteConfigAssetsController::IsBooleanTrue(std::string_view text) {
  return text == "1" || text == "1f" || text == "1.0" || text == "true" || text == "True" || text == "TRUE";
}

bool RemoteConfigAssetsController::IsBooleanFalse(std::string_view text) {
  return text == "0" || text == "0f" || text == "0.0" || text == "false" || text == "False" ||
         text == "FALSE";
}

void RemoteConfigAssetsController::CheckPrintDebug(std::string_view key,
                                                   const std::optional<std::string>& value) const {
  if (!config_ || !config_->printDebugs) return;
  // Missing and empty values are logged alike, matching how TryOverrideFieldRemotely treats them.
  if (!value || value->empty()) {
    engine::Log::Info("[RemoteConfigAssets] CHECKED FIELD: {} HAS NO OVERRIDE", key);
  } else {
    engine::Log::Info("[RemoteConfigAssets] CHECKED FIELD: {} ASSIGNED REMOTE VALUE: {}", key, *value);
  }
}

std::optional<std::string> RemoteConfigAssetsController::RemoteValue(std::string_view key) const {
  // Without a publisher every key looks unset, so the authored values stay.
  if (publisher_ == nullptr) return std::nullopt;
  return publisher_->RemoteValue(key);
}

void RemoteConfigAssetsController::Describe(engine::Schema<RemoteConfigAssetsController>& controller) {
  controller.Base<engine::Component>()
      .Field("_config", &RemoteConfigAssetsController::config_)
      .Service(&RemoteConfigAssetsController::publisher_);
}

}  // namespace game
