/*
 * Chooses at compile time, from a field's C++ type, how it is filled from JSON, read as a Value
 * and set from text. Load returns nothing and reports a mismatch through the LoadContext, while
 * SetText reports failure only by its bool result. Lists hand each element to the traits of their
 * element type, so nested types work by recursion. Not every specialisation offers every function:
 * vectors, rotations and lists have no Get or SetText, so generic code must test for a function
 * before calling it, as the list's Remap does.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

namespace engine {

// A declaration is enough here; the asset specialisation needs the full types only where it is
// instantiated.
class Asset;

/// How a field of type T is loaded from content, copied, remapped and reached by name.
/// Specialised below for the types fields may have; a type with a static `Describe` is a
/// record and loads field by field.
template <typename T, typename Enable = void>
struct FieldTraits;

/// Enumerations declare their names with a free function found by lookup:
///   constexpr auto EnumNames(Side) { return std::array<std::string_view, 4>{"left", ...}; }
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  // The unqualified call lets argument-dependent lookup find the function in the enum's own
  // namespace.
  EnumNames(e);
};

namespace detail {
// Returns a std::string so that callers can append it to a literal, which two plain character
// pointers would not allow.
inline std::string JsonTypeName(const nlohmann::json& json) { return json.type_name(); }
}  // namespace detail

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_same_v<T, bool>>> {
  static const char* Name() { return "bool"; }
  static void Load(T& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_boolean()) {
      field = json.get<bool>();
    } else {
      context.Error("expected true or false, found " + detail::JsonTypeName(json));
    }
  }
  static Value Get(const T& field) { return Value(field); }
  static bool SetText(T& field, std::string_view text) {
    // Only "true" in any case counts as true; every other text is false.
    std::string lower(text);
    // The cast to unsigned char matters because std::tolower is undefined for negative char
    // values, which non-ASCII bytes can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    field = lower == "true";
    // Setting a bool from text never fails: "yes" stores false and still returns true.
    return true;
  }
};

// bool is an integral type too, so it is excluded here; otherwise two specialisations would match
// it and the choice would be ambiguous.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static const char* Name() {
    // The name follows the size, not the declared type: an 8-byte signed field is "long", while
    // 1-, 2- and 4-byte ones all fall through to "int".
    if constexpr (sizeof(T) > 4) return std::is_signed_v<T> ? "long" : "unsigned long";
    return std::is_signed_v<T> ? "int" : "unsigned int";
  }
  static void Load(T& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_number_integer()) {
      if (std::is_unsigned_v<T> && json.is_number_unsigned()) {
        // The JSON parser stores non-negative integers as unsigned, so reading uint64_t here keeps
        // values above the int64_t range, such as 18446744073709551615.
        field = SaturatingCast<T>(json.get<uint64_t>());
      } else if (std::is_unsigned_v<T> && json.get<int64_t>() < 0) {
        // A negative number for an unsigned field is an error and leaves the field unchanged.
        context.Error("expected a number of at least 0");
      } else {
        field = SaturatingCast<T>(json.get<int64_t>());
      }
    } else if (json.is_number_float() && std::floor(json.get<double>()) == json.get<double>()) {
      // Numbers written with a point or an exponent are accepted when whole: 3.0 and 1e3 load, 2.5
      // is reported as an error.
      field = SaturatingCast<T>(json.get<double>());
    } else {
      context.Error("expected a whole number, found " + detail::JsonTypeName(json));
    }
  }
  // Values are handed out as int, so a 64-bit field outside the int range does not read back
  // exactly.
  static Value Get(const T& field) { return Value(SaturatingCast<int>(field)); }
  static bool SetText(T& field, std::string_view text) {
    if constexpr (std::is_signed_v<T>) {
      int64_t value = 0;
      if (!ParseIntText(text, value)) return false;
      field = SaturatingCast<T>(value);
    } else {
      uint64_t value = 0;
      if (!ParseUIntText(text, value)) return false;
      field = SaturatingCast<T>(value);
    }
    return true;
  }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static const char* Name() { return std::is_same_v<T, double> ? "double" : "float"; }
  static void Load(T& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_number()) {
      // Integers pass the check above as well, so 3 and 3.0 load alike.
      field = static_cast<T>(json.get<double>());
    } else {
      context.Error("expected a number, found " + detail::JsonTypeName(json));
    }
  }
  // A double is narrowed to float here, so reading it by name can lose precision that the field
  // itself keeps.
  static Value Get(const T& field) { return Value(static_cast<float>(field)); }
  static bool SetText(T& field, std::string_view text) {
    // The text is parsed into a local first, so text that does not parse leaves the field alone.
    double value = 0;
    if (!ParseFloatText(text, value)) return false;
    field = static_cast<T>(value);
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static const char* Name() { return "text"; }
  static void Load(std::string& field, const nlohmann::json& json, LoadContext& context) {
    // No conversion is made: the JSON number 5 is an error for a text field, not "5".
    if (json.is_string()) {
      field = json.get<std::string>();
    } else {
      context.Error("expected text, found " + detail::JsonTypeName(json));
    }
  }
  static Value Get(const std::string& field) { return Value(field); }
  static bool SetText(std::string& field, std::string_view text) {
    field = text;
    return true;
  }
};

template <NamedEnum E>
struct FieldTraits<E> {
  static const char* Name() { return "enumeration"; }
  // Names are tried first, then a plain number. A name's position becomes the value, so EnumNames
  // must list the enumerators in order from 0 without gaps: with "left" first, "left" gives 0, and
  // the text "2" gives the enumerator whose value is 2.
  static bool FromText(E& field, std::string_view text) {
    auto names = EnumNames(E{});
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        field = static_cast<E>(i);
        return true;
      }
    }
    int64_t number = 0;
    if (ParseIntText(text, number)) {
      field = static_cast<E>(number);
      return true;
    }
    return false;
  }
  static void Load(E& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_number_integer()) {
      field = static_cast<E>(json.get<int>());
    } else if (!json.is_string() || !FromText(field, json.get<std::string>())) {
      // Lists the accepted names for the error, with a separator before each name but the first.
      std::string known;
      for (auto name : EnumNames(E{})) known += (known.empty() ? "" : ", ") + std::string(name);
      context.Error("expected one of " + known + ", found " + json.dump());
    }
  }
  static Value Get(const E& field) { return Value(static_cast<int>(field)); }
  static bool SetText(E& field, std::string_view text) { return FromText(field, text); }
};

namespace detail {
// Fills N consecutive floats from a list of exactly N numbers. Elements are written as they are
// checked, so on false the ones before the bad entry have already changed; callers that need all
// or nothing must pass a temporary.
template <int N>
bool LoadFloats(float* out, const nlohmann::json& json, LoadContext& context) {
  if (!json.is_array() || json.size() != N) {
    context.Error("expected a list of " + std::to_string(N) + " numbers, found " + json.dump());
    return false;
  }
  for (int i = 0; i < N; ++i) {
    if (!json[i].is_number()) {
      context.Error("expected a number, found " + json[i].dump());
      return false;
    }
    out[i] = json[i].get<float>();
  }
  return true;
}
bool ParseHexColor(std::string_view text, Color& color);
}  // namespace detail

template <>
struct FieldTraits<Vec2> {
  static const char* Name() { return "vector2"; }
  static void Load(Vec2& field, const nlohmann::json& json, LoadContext& context) {
    // Passing the address of x relies on the components lying next to each other in memory as
    // plain floats.
    detail::LoadFloats<2>(&field.x, json, context);
  }
};

template <>
struct FieldTraits<Vec3> {
  static const char* Name() { return "vector3"; }
  static void Load(Vec3& field, const nlohmann::json& json, LoadContext& context) {
    detail::LoadFloats<3>(&field.x, json, context);
  }
};

/// Four numbers, or a colour written "#RRGGBB" or "#RRGGBBAA".
template <>
struct FieldTraits<Vec4> {
  static const char* Name() { return "colour"; }
  static void Load(Vec4& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_string()) {
      // Hex text is converted to linear light but a list of numbers is stored as given: "#808080"
      // loads as about 0.216 per channel, whereas [0.5, 0.5, 0.5, 1] stays 0.5.
      if (!detail::ParseHexColor(json.get<std::string>(), field))
        context.Error("expected #RRGGBB, found " + json.dump());
      return;
    }
    detail::LoadFloats<4>(&field.x, json, context);
  }
};

/// Rotations are authored as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
  static const char* Name() { return "rotation"; }
  static void Load(Quat& field, const nlohmann::json& json, LoadContext& context) {
    // The angles go into a temporary, so the rotation changes only once all three numbers have
    // loaded.
    Vec3 euler{};
    if (detail::LoadFloats<3>(&euler.x, json, context)) field = QuatFromEuler(euler);
  }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static std::string Name() { return std::string("list of ") + FieldTraits<T>::Name(); }
  static void Load(std::vector<T>& field, const nlohmann::json& json, LoadContext& context) {
    if (!json.is_array()) {
      context.Error("expected a list, found " + detail::JsonTypeName(json));
      return;
    }
    // Clearing before resizing gives every element a fresh default, so an entry that fails to load
    // does not keep a value from the old list. Input that is not a list returns earlier and keeps
    // the old contents.
    field.clear();
    field.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      // The scope lasts for one iteration and carries the element's index, such as "[2]" for the
      // third.
      LoadContext::Scope scope(context, "[" + std::to_string(i) + "]");
      FieldTraits<T>::Load(field[i], json[i], context);
    }
  }
  static void Remap(std::vector<T>& field, const RemapTable& table) {
    // Compiles to nothing when the element type has no Remap. A list of lists does have one, so
    // the call recurses down to the innermost elements.
    if constexpr (requires(T & t) { FieldTraits<T>::Remap(t, table); }) {
      for (auto& item : field) FieldTraits<T>::Remap(item, table);
    }
  }
};

/// Shared configuration assets, given by resource path ("Configs/Movement").
template <typename A>
struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static std::string Name() { return "asset " + ShortTypeName(typeid(A)); }
  static void Load(std::shared_ptr<A>& field, const nlohmann::json& json, LoadContext& context) {
    if (json.is_null()) {
      field = nullptr;
    } else if (json.is_string()) {
      // The static cast makes no runtime check, so it depends on LoadAsset respecting the type
      // passed to it. A null result is stored as null.
      field = std::static_pointer_cast<A>(context.LoadAsset(json.get<std::string>(), typeid(A)));
    } else {
      context.Error("expected a resource path, found " + detail::JsonTypeName(json));
    }
  }
  // The pointer is converted to the Asset base, so a single Value form serves every asset type;
  // the result shares ownership with the field.
  static Value Get(const std::shared_ptr<A>& field) { return Value(std::static_pointer_cast<Asset>(field)); }
};

}  // namespace engine
