/*
 * Keeps preferences in a map in memory and mirrors them to one JSON file through the storage. The
 * constructor fills the map from the file; the getters and setters then touch the map alone, and
 * nothing reaches the disk until Save. Load also decides whether saving is allowed, by setting
 * keepFile_ when a damaged file has to stay where it is. Each value keeps its type (int, float or
 * string), and a getter that finds another type gives the fallback, except that GetFloat accepts
 * an int.
 */
#include "platform/device/FilePreferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {

FilePreferences::FilePreferences(engine::IStorage& storage, std::string fileName)
    : storage_(storage), fileName_(std::move(fileName)) {
  Load();
}

// "preferences.json" gives "preferences.damaged.json", then "preferences.damaged-2.json" for
// attempt 2. A name without a dot, or with its last dot in front such as ".prefs", is used whole
// as the stem.
std::string FilePreferences::DamagedName(int attempt) const {
  auto dot = fileName_.rfind('.');
  std::string stem = dot == std::string::npos || dot == 0 ? fileName_ : fileName_.substr(0, dot);
  return attempt <= 1 ? stem + ".damaged.json" : stem + ".damaged-" + std::to_string(attempt) + ".json";
}

void FilePreferences::Load() {
  std::string error;
  auto text = storage_.Read(fileName_, &error);
  // No text and no error means that there is no file yet, as on a first run, so that case gives no
  // warning.
  if (!text) {
    if (!error.empty()) engine::Log::Warning("[FilePreferences] Using defaults: {}", error);
    return;
  }
  // The last argument turns off exceptions: text that can't be parsed, an empty file included,
  // comes back as a discarded value.
  auto root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    // An earlier damaged copy is never replaced by a later one.
    constexpr int kMostKeptAside = 100;
    // Moves on to the next attempt just when a name is taken. The first free name settles it,
    // whether the move works or not.
    for (int attempt = 1; attempt <= kMostKeptAside; ++attempt) {
      if (storage_.Exists(DamagedName(attempt))) continue;
      auto moved = storage_.Rename(fileName_, DamagedName(attempt));
      if (moved) {
        engine::Log::Warning("[FilePreferences] '{}' is damaged; using defaults (kept as '{}')", fileName_,
                             DamagedName(attempt));
        return;
      }
      engine::Log::Warning("[FilePreferences] '{}' is damaged; using defaults; could not keep it aside: {}",
                           fileName_, moved.error);
      // The damaged file still has its own name, so Save has to refuse for the rest of this
      // object's life.
      keepFile_ = true;
      return;
    }
    engine::Log::Warning(
        "[FilePreferences] '{}' is damaged; using defaults; too many damaged copies are kept", fileName_);
    keepFile_ = true;
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer()) {
      // The parser holds non-negative integers as unsigned, so each kind is compared in its own
      // type before narrowing. 2147483647 is kept, while 2147483648 falls through to the warning
      // below.
      bool fits = value.is_number_unsigned()
                      ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                      : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                            value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits) {
        values_[key] = static_cast<int>(value.get<std::int64_t>());
        continue;
      }
    } else if (value.is_number_float()) {
      double number = value.get<double>();
      // Checked as a double, because a number such as 1e39 is finite here but beyond what a float
      // can hold.
      if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
        values_[key] = static_cast<float>(number);
        continue;
      }
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
      continue;
    }
    engine::Log::Warning("[FilePreferences] Ignored '{}' in '{}': not an integer, float or string", key,
                         fileName_);
  }
}

// A stored float is not rounded to an int; it counts as the wrong type and gives the fallback.
int FilePreferences::GetInt(std::string_view key, int fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (auto* value = std::get_if<int>(&found->second)) return *value;
  return fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (auto* value = std::get_if<float>(&found->second)) return *value;
  // A file that says 1 rather than 1.0 loads as an int, so whole numbers are accepted here as
  // well.
  if (auto* value = std::get_if<int>(&found->second)) return static_cast<float>(*value);
  return fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found != values_.end()) {
    if (auto* value = std::get_if<std::string>(&found->second)) return *value;
  }
  return std::string(fallback);
}

// Replaces the type along with the value, so a key that held a string holds an int afterwards.
void FilePreferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
  // JSON can't express NaN or infinity. The value already stored under the key, if there is one,
  // stays.
  if (!std::isfinite(value)) {
    engine::Log::Warning("[FilePreferences] Refused a value for '{}' that is not finite", key);
    return;
  }
  values_.insert_or_assign(std::string(key), value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool FilePreferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void FilePreferences::Delete(std::string_view key) {
  // Finds first and erases by iterator, as the map can look up a string_view but erasing by key
  // would need a std::string.
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void FilePreferences::DeleteAll() { values_.clear(); }

bool FilePreferences::Save() {
  if (keepFile_) {
    engine::Log::Warning("[FilePreferences] Not saved: the damaged '{}' would be written over", fileName_);
    return false;
  }
  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : values_) {
    // The new slot takes the type of the held value, so it loads back as the same type. A float is
    // widened exactly: 0.1f is written as 0.10000000149011612 and reads back as the same float.
    auto& slot = root[entry.first];
    std::visit([&](const auto& held) { slot = held; }, entry.second);
  }
  // Invalid UTF-8 in a string is replaced when dumping; the library's default would throw and lose
  // the whole save.
  auto written =
      storage_.Write(fileName_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (!written) engine::Log::Warning("[FilePreferences] Could not save: {}", written.error);
  return written.Ok();
}

}  // namespace platform
