/*
 * Stores single values in the engine's preferences. The plain load methods put the active scene's
 * name before the key and hand over to their WithoutPrefix counterparts, which do the actual
 * reading. Bools travel as integers and 64-bit numbers as text, so both rest on the int and string
 * methods. With no preferences bound, loads return the default and changes do nothing.
 */
#include "game/framework/save/PlayerPrefsSaveFeature.h"

#include "engine/core/Numbers.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"

namespace game {

void PlayerPrefsSaveFeature::Describe(engine::Schema<PlayerPrefsSaveFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&PlayerPrefsSaveFeature::world_)
      .Service(&PlayerPrefsSaveFeature::preferences_);
}

// In a scene named "Attic" the key "coins" becomes "Attic_coins"; with no world bound it is
// "_coins". The name is taken at each call, so the same key reads another entry once the active
// scene changes.
std::string PlayerPrefsSaveFeature::Prefixed(std::string_view key) const {
  std::string scene = world_ != nullptr ? world_->activeScene().name() : std::string();
  return scene + "_" + std::string(key);
}

int PlayerPrefsSaveFeature::LoadInt(std::string_view key, int defaultValue) const {
  return LoadIntWithoutPrefix(Prefixed(key), defaultValue);
}
float PlayerPrefsSaveFeature::LoadFloat(std::string_view key, float defaultValue) const {
  return LoadFloatWithoutPrefix(Prefixed(key), defaultValue);
}
std::string PlayerPrefsSaveFeature::LoadString(std::string_view key, std::string_view defaultValue) const {
  return LoadStringWithoutPrefix(Prefixed(key), defaultValue);
}
bool PlayerPrefsSaveFeature::LoadBool(std::string_view key, bool defaultValue) const {
  return LoadBoolWithoutPrefix(Prefixed(key), defaultValue);
}
uint64_t PlayerPrefsSaveFeature::LoadUlong(std::string_view key, uint64_t defaultValue) const {
  return LoadUlongWithoutPrefix(Prefixed(key), defaultValue);
}

int PlayerPrefsSaveFeature::LoadIntWithoutPrefix(std::string_view key, int defaultValue) const {
  return preferences_ != nullptr ? preferences_->GetInt(key, defaultValue) : defaultValue;
}
float PlayerPrefsSaveFeature::LoadFloatWithoutPrefix(std::string_view key, float defaultValue) const {
  return preferences_ != nullptr ? preferences_->GetFloat(key, defaultValue) : defaultValue;
}
std::string PlayerPrefsSaveFeature::LoadStringWithoutPrefix(std::string_view key,
                                                            std::string_view defaultValue) const {
  return preferences_ != nullptr ? preferences_->GetString(key, defaultValue) : std::string(defaultValue);
}
bool PlayerPrefsSaveFeature::LoadBoolWithoutPrefix(std::string_view key, bool defaultValue) const {
  // The default goes in as 1 or 0 and comes back through the same comparison. Only a stored 1
  // reads as true; a stored 2 reads as false.
  return LoadIntWithoutPrefix(key, defaultValue ? 1 : 0) == 1;
}
uint64_t PlayerPrefsSaveFeature::LoadUlongWithoutPrefix(std::string_view key, uint64_t defaultValue) const {
  uint64_t value = 0;
  // Text that does not parse as an unsigned number gives the default, not an error.
  return engine::ParseUIntText(LoadStringWithoutPrefix(key), value) ? value : defaultValue;
}

void PlayerPrefsSaveFeature::SaveWithoutPrefix(std::string_view key, int value) {
  if (preferences_ == nullptr) return;
  preferences_->SetInt(key, value);
  preferences_->Save();
}
void PlayerPrefsSaveFeature::SaveWithoutPrefix(std::string_view key, bool value) {
  SaveWithoutPrefix(key, value ? 1 : 0);
}
void PlayerPrefsSaveFeature::SaveWithoutPrefix(std::string_view key, float value) {
  if (preferences_ == nullptr) return;
  preferences_->SetFloat(key, value);
  preferences_->Save();
}
void PlayerPrefsSaveFeature::SaveWithoutPrefix(std::string_view key, uint64_t value) {
  // Decimal text holds the full range up to 18446744073709551615, which an int entry could not.
  // The temporary string lives until the call returns, so the view into it stays valid.
  SaveWithoutPrefix(key, std::string_view(std::to_string(value)));
}
void PlayerPrefsSaveFeature::SaveWithoutPrefix(std::string_view key, std::string_view value) {
  if (preferences_ == nullptr) return;
  preferences_->SetString(key, value);
  preferences_->Save();
}

// The flag tells whether to look under the scene's key; the key itself is passed without a prefix
// either way.
bool PlayerPrefsSaveFeature::IsKeyPresent(std::string_view key, bool isPrefixed) const {
  if (preferences_ == nullptr) return false;
  return isPrefixed ? preferences_->Has(Prefixed(key)) : preferences_->Has(key);
}

// Removes both the active scene's entry and the unprefixed one, then saves once for the two.
// Entries that other scenes hold under the same key stay.
void PlayerPrefsSaveFeature::DeleteKey(std::string_view key) {
  if (preferences_ == nullptr) return;
  preferences_->Delete(Prefixed(key));
  preferences_->Delete(key);
  preferences_->Save();
}

void PlayerPrefsSaveFeature::Clear() {
  if (preferences_ != nullptr) preferences_->DeleteAll();
}

}  // namespace game
