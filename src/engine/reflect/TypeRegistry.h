#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/TypeInfo.h"

namespace engine {

/// The types the content may name: components, assets and records, each with the schema its
/// `Describe` declares. One registry per world; types are added on first use or by the game's
/// list of its types, so that content can name them before code has touched them.
class TypeRegistry {
 public:
  template <typename T>
  const TypeInfo& Get();

  template <typename T>
  TypeRegistry& Add() {
    Get<T>();
    return *this;
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& ByName() const { return byName_; }

 private:
  TypeInfo& Insert(std::type_index type, std::string name);

  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::map<std::string, const TypeInfo*, std::less<>> byName_;
};

}  // namespace engine
