/*
 * Stores type entries under both type and name. The type map owns them, while the name map only
 * points at them.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Insert(std::type_index type, std::string name) {
  auto info = std::make_unique<TypeInfo>(type);
  info->name = std::move(name);
  TypeInfo& result = *info;
  // On a name clash the first type keeps the name; the second is logged and can still be found by
  // type.
  auto [it, inserted] = byName_.emplace(result.name, &result);
  if (!inserted) Log::Error("[TypeRegistry] Two types are named {}", result.name);
  byType_.emplace(type, std::move(info));
  return result;
}

}  // namespace engine
