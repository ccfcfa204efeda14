/*
 * Looks up a type's fields and operations by name, tests its ancestry and makes readable type
 * names. Lookups scan in declaration order, so the first entry wins when a derived type and its
 * base share a name.
 */
#include "engine/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, ValueKind kind) const {
  const OperationInfo* fallback = nullptr;
  int found = 0;
  for (const auto& operation : operations) {
    if (operation.name != operationName) continue;
    if (operation.argument == kind) return &operation;
    ++found;
    // With overloads taking nothing and Int, a Text call gets the one taking nothing; with Int and
    // Float it gets nullptr.
    if (operation.argument == ValueKind::None || fallback == nullptr) fallback = &operation;
  }
  // A single overload takes the call and converts the argument; several need an exact match.
  return found == 1 ? fallback
                    : (fallback != nullptr && fallback->argument == ValueKind::None ? fallback : nullptr);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  for (const auto& operation : operations) {
    if (operation.name == operationName) return &operation;
  }
  return nullptr;
}

// Types are compared by address, so both must come from the same registry.
bool TypeInfo::IsA(const TypeInfo& other) const {
  if (&other == this) return true;
  for (const TypeInfo* base : bases) {
    if (base->IsA(other)) return true;
  }
  return false;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // The demangled buffer comes from malloc; freeing null after a failure does nothing.
  std::free(demangled);
  // Drop namespaces and template arguments' namespaces: "game::Door" -> "Door".
  size_t angle = name.find('<');
  // Searching back from the first '<' keeps a "::" inside template arguments from being taken as
  // the cut.
  size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  if (cut != std::string::npos) name = name.substr(cut + 2);
  return name;
}

}  // namespace engine
