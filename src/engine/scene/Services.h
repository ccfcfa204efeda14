#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Schema.h"

namespace engine {

/// The world's service container: long-lived services bound by type (and by the interfaces
/// they serve), made at once or on first use, and injected into the fields that components and
/// other services declare with `Service(...)` in their `Describe`. Services bound here live
/// until the world ends and are destroyed in the reverse order of their making.
class Services {
 public:
  explicit Services(TypeRegistry& types) : types_(types) {}
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// Binds an instance the container now owns, under its type and the given interfaces.
  template <typename T, typename... Interfaces>
  T& Own(std::unique_ptr<T> instance) {
    T* raw = instance.get();
    owned_.push_back(std::shared_ptr<void>(std::move(instance)));
    Bind<T, Interfaces...>(raw);
    return *raw;
  }

  /// Binds an instance owned elsewhere.
  template <typename T, typename... Interfaces>
  void Bind(T* instance) {
    Put(typeid(T), instance);
    (Put(typeid(Interfaces), static_cast<Interfaces*>(instance)), ...);
  }

  /// Binds a service that is made, and injected, when first asked for.
  template <typename T, typename... Interfaces>
  void BindLazy(std::function<std::unique_ptr<T>()> make = [] { return std::make_unique<T>(); }) {
    auto maker = [this, make = std::move(make)]() -> void* {
      T& made = Own<T, Interfaces...>(make());
      Inject(&made);
      return &made;
    };
    lazy_[typeid(T)] = maker;
    (static_cast<void>(lazy_[typeid(Interfaces)] = [this, maker]() -> void* {
       return static_cast<Interfaces*>(static_cast<T*>(Resolve(typeid(T), maker)));
     }),
     ...);
  }

  /// The service bound under T, making it if it is lazy; nullptr when none is bound.
  template <typename T>
  T* Get() {
    return static_cast<T*>(Resolve(typeid(T), nullptr));
  }

  template <typename T>
  bool Has() const {
    return bound_.contains(typeid(T)) || lazy_.contains(typeid(T));
  }

  /// Fills every service field declared by the object's type (and its bases).
  template <typename T>
  void Inject(T* instance) {
    Inject(types_.Get<T>(), instance);
  }
  void Inject(const TypeInfo& type, void* instance);

 private:
  void Put(std::type_index type, void* instance) { bound_[type] = instance; }
  void* Resolve(std::type_index type, const std::function<void*()>& maker);

  TypeRegistry& types_;
  std::unordered_map<std::type_index, void*> bound_;
  std::unordered_map<std::type_index, std::function<void*()>> lazy_;
  std::vector<std::shared_ptr<void>> owned_;
};

template <typename T>
template <typename S, typename U>
requires std::is_base_of_v<U, T> Schema<T>
&Schema<T>::Service(S* U::*member) {
  Adjust adjust = adjust_;
  auto self = [adjust](void* p) -> T* { return static_cast<T*>(adjust ? adjust(p) : p); };
  info_.services.push_back(
      ServiceInfo{typeid(S), ShortTypeName(typeid(S)),
                  [self, member](void* p, Services& services) { self(p)->*member = services.Get<S>(); }});
  return *this;
}

}  // namespace engine
