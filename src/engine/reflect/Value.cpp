/*
 * Converts a Value to the type a caller wants, without ever failing: a kind that has no sensible
 * conversion gives false, zero, empty text or null. Kind() is the variant's index cast to
 * ValueKind, so the enumeration and the variant's alternatives must stay in the same order, or
 * std::get here would throw.
 */
#include "engine/reflect/Value.h"

#include "engine/core/Numbers.h"

namespace engine {

bool Value::AsBool() const {
  switch (Kind()) {
    case ValueKind::Bool:
      return std::get<bool>(data_);
    case ValueKind::Int:
      return std::get<int>(data_) != 0;
    case ValueKind::Float:
      return std::get<float>(data_) != 0;
    case ValueKind::Thing:
      // A handle whose thing is gone counts as false, though its kind is still Thing.
      return std::get<Handle<Thing>>(data_).IsAlive();
    case ValueKind::Asset:
      return std::get<std::shared_ptr<Asset>>(data_) != nullptr;
    // Text is false whatever it says, even "True".
    default:
      return false;
  }
}

int Value::AsInt() const {
  switch (Kind()) {
    case ValueKind::Bool:
      return std::get<bool>(data_) ? 1 : 0;
    case ValueKind::Int:
      return std::get<int>(data_);
    case ValueKind::Float:
      // A plain cast is undefined when the float does not fit an int.
      return SaturatingCast<int>(std::get<float>(data_));
    default:
      return 0;
  }
}

float Value::AsFloat() const {
  switch (Kind()) {
    case ValueKind::Bool:
      return std::get<bool>(data_) ? 1.0f : 0.0f;
    case ValueKind::Int:
      // Ints beyond 24 bits may round: 16777217 becomes 16777216.
      return static_cast<float>(std::get<int>(data_));
    case ValueKind::Float:
      return std::get<float>(data_);
    default:
      return 0;
  }
}

std::string Value::AsText() const {
  switch (Kind()) {
    case ValueKind::Bool:
      return std::get<bool>(data_) ? "True" : "False";
    case ValueKind::Int:
      return std::to_string(std::get<int>(data_));
    case ValueKind::Float:
      return FloatToText(std::get<float>(data_));
    case ValueKind::Text:
      return std::get<std::string>(data_);
    default:
      return {};
  }
}

Handle<Thing> Value::AsThing() const {
  return Kind() == ValueKind::Thing ? std::get<Handle<Thing>>(data_) : Handle<Thing>();
}

std::shared_ptr<Asset> Value::AsAsset() const {
  return Kind() == ValueKind::Asset ? std::get<std::shared_ptr<Asset>>(data_) : nullptr;
}

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None:
      return "nothing";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::Text:
      return "text";
    case ValueKind::Thing:
      return "object";
    case ValueKind::Asset:
      return "asset";
  }
  // Reached only by a number outside the enumeration.
  return "?";
}

}  // namespace engine
