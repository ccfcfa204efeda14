#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "engine/reflect/FieldTraits.h"

namespace game {

/// Helpers for enumerations whose names are declared with `EnumNames` (values 0 to N-1).
class EnumExtension {
 public:
  template <typename T>
  requires std::is_enum_v<T>
  static int ToInt(T value) { return static_cast<int>(value); }

  /// Every name mapped to its value.
  template <engine::NamedEnum T>
  static std::map<std::string, T> ToDictionary() {
    std::map<std::string, T> result;
    auto names = EnumNames(T{});
    for (size_t i = 0; i < names.size(); ++i) result.emplace(std::string(names[i]), static_cast<T>(i));
    return result;
  }

  /// Every value mapped to its name, taken as a TValue.
  template <engine::NamedEnum T, typename TValue>
  static std::map<T, TValue> ToDictionary() {
    return ToDictionary<T, T, TValue>();
  }

  /// Every value, taken as a TKey (the enumeration itself or its integer), mapped to its name.
  template <engine::NamedEnum T, typename TKey, typename TValue>
  static std::map<TKey, TValue> ToDictionary() {
    std::map<TKey, TValue> result;
    auto names = EnumNames(T{});
    for (size_t i = 0; i < names.size(); ++i) {
      T value = static_cast<T>(i);
      if constexpr (std::is_same_v<TKey, T>) {
        result.emplace(value, TValue(std::string(names[i])));
      } else {
        result.emplace(static_cast<TKey>(ToInt(value)), TValue(std::string(names[i])));
      }
    }
    return result;
  }
};

}  // namespace game
