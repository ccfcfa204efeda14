#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class LoadContext;
class RemapTable;
class Component;
class Services;

/// One authored field of a type: how to load it from content, copy it to a new instance,
/// remap the references it holds, and read or set it by name.
struct FieldInfo {
  std::string name;
  std::string typeName;
  bool required = false;
  /// The names of an enumeration field's values, in order; empty for other fields.
  std::vector<std::string> enumNames;
  std::function<void(void* self, const nlohmann::json& json, LoadContext& context)> load;
  std::function<void(void* self, const void* source)> copy;
  std::function<void(void* self, const RemapTable& table)> remap;
  std::function<Value(const void* self)> get;
  /// Sets the field from text (remote values); false when the text does not fit the type.
  std::function<bool(void* self, std::string_view text)> setText;
};

/// One operation that authored event lists, buttons and clip events may call by name.
struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  std::string argumentType;
  bool returnsBool = false;
  std::function<Value(void* self, const Value& argument)> invoke;
};

/// One injected service: a field that the world's service container fills.
struct ServiceInfo {
  std::type_index type;
  std::string typeName;
  std::function<void(void* self, Services& services)> inject;
};

/// Everything the engine knows about one type, declared once by its `Describe`.
struct TypeInfo {
  std::string name;
  std::type_index type;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<ServiceInfo> services;
  /// Base types named in Describe, nearest first.
  std::vector<const TypeInfo*> bases;
  /// From a thing to a pointer of this very type, for types that are things.
  void* (*fromThing)(Thing*) = nullptr;
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::shared_ptr<void>()> createPlain;
  /// Frame callbacks are visited only for types that have them.
  void (*frame)(Component*, float) = nullptr;
  void (*lateFrame)(Component*, float) = nullptr;
  void (*physicsStep)(Component*, float) = nullptr;

  explicit TypeInfo(std::type_index t) : type(t) {}

  const FieldInfo* FindField(std::string_view fieldName) const;
  /// The operation of that name whose argument is of `kind`; with several overloads and no
  /// exact match, the one without argument, else none.
  const OperationInfo* FindOperation(std::string_view operationName, ValueKind kind) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  bool IsA(const TypeInfo& other) const;
};

/// Maps references inside a copied tree to the copies.
class RemapTable {
 public:
  void Add(Handle<Thing> from, Handle<Thing> to) { pairs_.emplace_back(from, to); }
  Handle<Thing> Map(Handle<Thing> handle) const {
    for (const auto& [from, to] : pairs_) {
      if (from == handle) return to;
    }
    return handle;
  }
  template <typename T>
  Handle<T> Map(Handle<T> handle) const {
    Handle<Thing> mapped = Map(Handle<Thing>::FromRaw(handle.RawSlot(), handle.RawGeneration()));
    return Handle<T>::FromRaw(mapped.RawSlot(), mapped.RawGeneration());
  }
  void Reserve(size_t count) { pairs_.reserve(count); }

 private:
  std::vector<std::pair<Handle<Thing>, Handle<Thing>>> pairs_;
};

std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
