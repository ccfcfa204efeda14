/*
 * Looks services up by type, taking a bound instance first and otherwise running a lazy maker, and
 * fills declared service fields through that lookup.
 */
#include "engine/scene/Services.h"

namespace engine {

Services::~Services() {
  while (!owned_.empty()) owned_.pop_back();
}

void* Services::Resolve(std::type_index type, const std::function<void*()>& maker) {
  if (auto it = bound_.find(type); it != bound_.end()) return it->second;
  auto lazy = lazy_.find(type);
  if (lazy != lazy_.end()) {
    auto make = lazy->second;
    // Copied out and erased before it runs, so a request for this type during the making cannot
    // find the entry again.
    lazy_.erase(lazy);
    void* made = make();
    bound_[type] = made;
    return made;
  }
  if (maker) return maker();
  return nullptr;
}

void Services::Inject(const TypeInfo& type, void* instance) {
  for (const auto& service : type.services) {
    service.inject(instance, *this);
    if (!bound_.contains(service.type) && !lazy_.contains(service.type)) {
      Log::Warning("[Services] {} asks for {}, which nothing provides", type.name, service.typeName);
    }
  }
}

}  // namespace engine
