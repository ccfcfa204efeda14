/*
 * Turns a type's `Describe` into a TypeInfo whose lambdas load, copy, read and call members
 * through a `void*`. TypeRegistry::Get creates the entry on first use, picks the factories and
 * frame callbacks the type supports at compile time, then runs `Describe` with a Schema that
 * appends to that entry. A base type writes into the same entry through a nested Schema, which
 * carries a pointer adjustment. Call arguments come out of a Value through ArgTraits, and results
 * go back through ToValue. The `void*` handed to these lambdas must have been made from a pointer
 * to the entry's own type, since nothing checks it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Component;
class Services;

template <typename T>
class Schema;

/// A type that declares its fields, operations and services once, in `Describe`.
template <typename T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

enum class FieldUse { Optional, Required };

namespace detail {

/// How an operation's argument is taken from a loosely typed value.
template <typename A, typename Enable = void>
struct ArgTraits;

template <>
struct ArgTraits<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static bool From(const Value& value) { return value.AsBool(); }
};
// Enumerations are taken by number, not by name; a Text value gives 0, because AsInt does not
// parse.
template <typename A>
struct ArgTraits<A,
                 std::enable_if_t<(std::is_integral_v<A> && !std::is_same_v<A, bool>) || std::is_enum_v<A>>> {
  static constexpr ValueKind kind = ValueKind::Int;
  static A From(const Value& value) { return static_cast<A>(value.AsInt()); }
};
template <typename A>
struct ArgTraits<A, std::enable_if_t<std::is_floating_point_v<A>>> {
  static constexpr ValueKind kind = ValueKind::Float;
  static A From(const Value& value) { return static_cast<A>(value.AsFloat()); }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ValueKind kind = ValueKind::Text;
  static std::string From(const Value& value) { return value.AsText(); }
};
// The inherited From returns a std::string that lives only until the call expression ends, so a
// method must copy the text if it wants to keep it.
template <>
struct ArgTraits<std::string_view> : ArgTraits<std::string> {};

// Looks for a U starting from a handle: the thing itself wins, then the things it reports through
// VisitRelated. A handle that yields no thing, or no match, gives nullptr.
template <typename U>
U* FindRelated(Handle<Thing> handle) {
  Thing* thing = handle.Get();
  if (thing == nullptr) return nullptr;
  if (auto* direct = dynamic_cast<U*>(thing)) return direct;
  U* found = nullptr;
  thing->VisitRelated([&](Thing* related) {
    // Each visit overwrites `found`, so a match survives only because returning true ends the
    // walk.
    found = dynamic_cast<U*>(related);
    return found != nullptr;
  });
  return found;
}

// Assets are excluded because the asset pointer traits below would match them too and make the
// choice ambiguous. When nothing related is a U, the operation is still called, with a null
// pointer.
template <typename U>
struct ArgTraits<U*, std::enable_if_t<std::is_polymorphic_v<U> && !std::is_base_of_v<Asset, U>>> {
  static constexpr ValueKind kind = ValueKind::Thing;
  static U* From(const Value& value) { return FindRelated<U>(value.AsThing()); }
};
template <typename U>
struct ArgTraits<Handle<U>> {
  static constexpr ValueKind kind = ValueKind::Thing;
  static Handle<U> From(const Value& value) { return Handle<U>(FindRelated<U>(value.AsThing())); }
};
template <typename A>
struct ArgTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static constexpr ValueKind kind = ValueKind::Asset;
  static std::shared_ptr<A> From(const Value& value) { return std::dynamic_pointer_cast<A>(value.AsAsset()); }
};
// The temporary shared_ptr dies here, but the Value being read still holds its own share, so the
// pointer is good for the call. A method that keeps the asset should take a shared_ptr.
template <typename A>
struct ArgTraits<A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static constexpr ValueKind kind = ValueKind::Asset;
  static A* From(const Value& value) { return dynamic_cast<A*>(value.AsAsset().get()); }
};

template <typename A>
using Plain = std::remove_cvref_t<A>;

// The bool test must come before the integral one, since bool is integral too and would come back
// as an Int. Results of other types, such as pointers, become an empty Value.
template <typename R>
Value ToValue(R&& result) {
  if constexpr (std::is_same_v<Plain<R>, bool>) {
    return Value(static_cast<bool>(result));
  } else if constexpr (std::is_same_v<Plain<R>, float>) {
    return Value(static_cast<float>(result));
  } else if constexpr (std::is_integral_v<Plain<R>>) {
    return Value(SaturatingCast<int>(result));
  } else {
    return Value();
  }
}

}  // namespace detail

/// The builder that a type's `Describe` fills:
///   door.Field("openSeconds", &Door::openSeconds).Operation("Open", &Door::Open);
/// Fields load from content, copy to instances and are reachable by name; operations can be
/// called from authored event lists; services are injected before the type's creation step.
template <typename T>
class Schema {
 public:
  using Adjust = std::function<void*(void*)>;

  Schema(TypeInfo& info, TypeRegistry& registry, Adjust adjust = nullptr)
      : info_(info), registry_(registry), adjust_(std::move(adjust)) {}

  /// Includes the fields, operations and services of a base type.
  template <typename B>
  requires std::is_base_of_v<B, T> Schema& Base() {
    // May insert the base into the registry while `info_` is still being filled; the reference
    // holds because entries are allocated separately and do not move.
    const TypeInfo& baseInfo = registry_.Get<B>();
    info_.bases.push_back(&baseInfo);
    // Adjustments chain from the outermost type inwards. For C deriving from B deriving from A, a
    // field of A is reached by void* to C*, to B*, to A*. Casting the void* straight to A* would
    // give a wrong address when A is not at the start of C.
    Adjust outer = adjust_;
    Schema<B> base(info_, registry_, [outer](void* self) -> void* {
      return static_cast<B*>(static_cast<T*>(outer ? outer(self) : self));
    });
    // The base's members land in the derived type's own lists, at the position where Base was
    // called, so lookups by name need not walk `bases`.
    B::Describe(base);
    return *this;
  }

  // Wraps a member pointer in type-erased hooks. The lambdas capture the adjustment and the member
  // pointer by value, because they outlive this Schema. Load and copy are set for each field;
  // remap, get and setText stay empty when FieldTraits<M> lacks the matching function, so test
  // them before calling.
  template <typename M, typename U>
  requires std::is_base_of_v<U, T> Schema& Field(std::string_view name, M U::*member,
                                                 FieldUse use = FieldUse::Optional) {
    FieldInfo field;
    field.name = name;
    field.typeName = FieldTraits<M>::Name();
    field.required = use == FieldUse::Required;
    if constexpr (NamedEnum<M>) {
      for (auto name : EnumNames(M{})) field.enumNames.emplace_back(name);
    }
    Adjust adjust = adjust_;
    auto self = [adjust](void* p) -> T* { return static_cast<T*>(adjust ? adjust(p) : p); };
    field.load = [self, member](void* p, const nlohmann::json& json, LoadContext& context) {
      FieldTraits<M>::Load(self(p)->*member, json, context);
    };
    // Both pointers go through the same adjustment, so source and target must be of the same type.
    // The const_cast is only there because Adjust takes a void*; the source is just read.
    field.copy = [self, member](void* p, const void* source) {
      self(p)->*member = self(const_cast<void*>(source))->*member;
    };
    if constexpr (requires(M & m, const RemapTable& table) { FieldTraits<M>::Remap(m, table); }) {
      field.remap = [self, member](void* p, const RemapTable& table) {
        FieldTraits<M>::Remap(self(p)->*member, table);
      };
    }
    if constexpr (requires(const M& m) { FieldTraits<M>::Get(m); }) {
      field.get = [self, member](const void* p) {
        return FieldTraits<M>::Get(self(const_cast<void*>(p))->*member);
      };
    }
    if constexpr (requires(M & m, std::string_view text) { FieldTraits<M>::SetText(m, text); }) {
      field.setText = [self, member](void* p, std::string_view text) {
        return FieldTraits<M>::SetText(self(p)->*member, text);
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Operations take at most one parameter, as an authored call carries a single Value. An
  // overloaded method needs a cast to choose which one is meant.
  template <typename R, typename U, typename... A>
  requires(std::is_base_of_v<U, T> && sizeof...(A) <= 1) Schema& Operation(std::string_view name,
                                                                           R (U::*method)(A...)) {
    AddOperation<R, A...>(name, [method](T* self, auto&&... args) { return (self->*method)(args...); });
    return *this;
  }
  template <typename R, typename U, typename... A>
  requires(std::is_base_of_v<U, T> && sizeof...(A) <= 1) Schema& Operation(std::string_view name,
                                                                           R (U::*method)(A...) const) {
    AddOperation<R, A...>(name, [method](T* self, auto&&... args) { return (self->*method)(args...); });
    return *this;
  }

  /// A service the world's container injects: a plain pointer to a bound service.
  template <typename S, typename U>
  requires std::is_base_of_v<U, T> Schema& Service(S* U::*member);

 private:
  template <typename R, typename... A, typename Call>
  void AddOperation(std::string_view name, Call call) {
    OperationInfo operation;
    operation.name = name;
    operation.returnsBool = std::is_same_v<R, bool>;
    Adjust adjust = adjust_;
    auto self = [adjust](void* p) -> T* { return static_cast<T*>(adjust ? adjust(p) : p); };
    // Without a parameter, `argument` keeps its default of None and whatever Value is passed gets
    // ignored.
    if constexpr (sizeof...(A) == 0) {
      operation.invoke = [self, call](void* p, const Value&) -> Value {
        if constexpr (std::is_void_v<R>) {
          call(self(p));
          return Value();
        } else {
          return detail::ToValue(call(self(p)));
        }
      };
    } else {
      using Arg = detail::Plain<std::tuple_element_t<0, std::tuple<A...>>>;
      // The kind is taken from the parameter without const or reference, so `const std::string&`
      // is recorded as Text. FindOperation uses it to choose between overloads.
      operation.argument = detail::ArgTraits<Arg>::kind;
      operation.argumentType = ShortTypeName(typeid(Arg));
      operation.invoke = [self, call](void* p, const Value& argument) -> Value {
        if constexpr (std::is_void_v<R>) {
          call(self(p), detail::ArgTraits<Arg>::From(argument));
          return Value();
        } else {
          return detail::ToValue(call(self(p), detail::ArgTraits<Arg>::From(argument)));
        }
      };
    }
    info_.operations.push_back(std::move(operation));
  }

  TypeInfo& info_;
  TypeRegistry& registry_;
  Adjust adjust_;
};

/// Records: plain structs with their own `Describe`, loaded field by field from an object.
template <typename R>
requires(Described<R> && !std::is_polymorphic_v<R>) struct FieldTraits<R> {
  static std::string Name() { return "record " + ShortTypeName(typeid(R)); }
  static void Load(R& field, const nlohmann::json& json, LoadContext& context);
  static void Remap(R& field, const RemapTable& table);
};

// Returns the entry for T, building it on the first call. The entry is inserted before `Describe`
// runs, so a type that is asked for again during its own description finds the unfinished entry
// instead of recursing without end.
template <typename T>
const TypeInfo& TypeRegistry::Get() {
  auto it = byType_.find(std::type_index(typeid(T)));
  if (it != byType_.end()) return *it->second;
  TypeInfo& info = Insert(std::type_index(typeid(T)), ShortTypeName(typeid(T)));
  if constexpr (std::is_base_of_v<Thing, T>) {
    // The result is converted from T* to void*, which is the address the schema's lambdas expect;
    // a thing that is not a T gives null.
    info.fromThing = [](Thing* thing) -> void* { return dynamic_cast<T*>(thing); };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    }
    // The callback is set only when T has a callable Frame, inherited ones included. The
    // static_cast is unchecked, so the component passed in must be a T.
    if constexpr (requires(T & t, float dt) { t.Frame(dt); }) {
      info.frame = [](Component* c, float dt) { static_cast<T*>(c)->Frame(dt); };
    }
    if constexpr (requires(T & t, float dt) { t.LateFrame(dt); }) {
      info.lateFrame = [](Component* c, float dt) { static_cast<T*>(c)->LateFrame(dt); };
    }
    if constexpr (requires(T & t, float dt) { t.PhysicsStep(dt); }) {
      info.physicsStep = [](Component* c, float dt) { static_cast<T*>(c)->PhysicsStep(dt); };
    }
  } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    // The shared_ptr<void> still destroys a T, because the deleter is fixed when make_shared
    // creates the object.
    info.createPlain = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }
  if constexpr (Described<T>) {
    Schema<T> schema(info, *this);
    T::Describe(schema);
  }
  return info;
}

namespace detail {
void LoadRecordFields(const TypeInfo& info, void* self, const nlohmann::json& json, LoadContext& context);
}

// The const_cast is needed because Get may have to add the record to the registry on first use.
template <typename R>
requires(Described<R> && !std::is_polymorphic_v<R>) void FieldTraits<R>::Load(R& field,
                                                                              const nlohmann::json& json,
                                                                              LoadContext& context) {
  // Records are value types; the registry only lends their schema.
  const TypeInfo& info = const_cast<TypeRegistry&>(context.Types()).Get<R>();
  detail::LoadRecordFields(info, &field, json, context);
}

template <typename R>
requires(Described<R> && !std::is_polymorphic_v<R>) void FieldTraits<R>::Remap(R& field,
                                                                               const RemapTable& table) {
  // No LoadContext reaches this point, so each thread keeps a registry of its own to hold record
  // schemas. It is built once per thread and needs no lock.
  thread_local TypeRegistry scratch;
  for (const auto& info : scratch.Get<R>().fields) {
    // Empty for fields whose traits have no Remap; calling an empty std::function would throw.
    if (info.remap) info.remap(&field, table);
  }
}

}  // namespace engine
