#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

class Asset;

/// What an authored call carries, or what a named operation or field gives back.
enum class ValueKind { None, Bool, Int, Float, Text, Thing, Asset };

/// A loosely typed value for calls and fields reached by name: authored event lists, remote
/// overrides, condition checks and the developer tools.
class Value {
 public:
  Value() = default;
  Value(bool value) : data_(value) {}                               // NOLINT
  Value(int value) : data_(value) {}                                // NOLINT
  Value(float value) : data_(value) {}                              // NOLINT
  Value(std::string value) : data_(std::move(value)) {}             // NOLINT
  Value(const char* value) : data_(std::string(value)) {}           // NOLINT
  Value(Handle<Thing> value) : data_(value) {}                      // NOLINT
  Value(std::shared_ptr<Asset> value) : data_(std::move(value)) {}  // NOLINT

  ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
  bool IsNone() const { return data_.index() == 0; }

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsText() const;
  Handle<Thing> AsThing() const;
  std::shared_ptr<Asset> AsAsset() const;

  friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

 private:
  std::variant<std::monostate, bool, int, float, std::string, Handle<Thing>, std::shared_ptr<Asset>> data_;
};

const char* ValueKindName(ValueKind kind);

}  // namespace engine
