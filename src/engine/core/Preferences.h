#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings kept between runs: integers, floats and strings by key. Changes are held in
/// memory until `Save()`. Reading a key with another type than it holds gives the fallback, except
/// that an integer reads as a float.
class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  /// Values that are not finite are refused with a warning and the key keeps what it had.
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool Has(std::string_view key) const = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Writes everything out; false when that failed (the reason is logged).
  virtual bool Save() = 0;
};

}  // namespace engine
