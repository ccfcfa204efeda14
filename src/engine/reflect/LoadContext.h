#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Asset;
class Thing;
class TypeRegistry;

/// Where a piece of content is read from and how its errors are told: every message carries
/// the file, the object path and the field. Also resolves what fields refer to: objects by path
/// (after the whole tree exists) and assets by resource path.
class LoadContext {
 public:
  virtual ~LoadContext() = default;

  virtual const TypeRegistry& Types() const = 0;
  /// The asset at a resource path, or nullptr (with an error) when it is missing or of another type.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& expected) = 0;
  /// Runs `fixup` once every object of the tree being loaded exists.
  virtual void Defer(std::function<void(LoadContext&)> fixup) = 0;
  /// The object at a path relative to the root of what is being loaded ("Room/Door"); nullptr if none.
  virtual Thing* FindObject(std::string_view path) = 0;

  void Error(std::string_view message);
  const std::vector<std::string>& Errors() const { return errors_; }

  /// Scoped location for messages: file, object path, component, field.
  class Scope {
   public:
    Scope(LoadContext& context, std::string part);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& context_;
    size_t size_;
  };
  std::string Location() const;

 private:
  std::vector<std::string> location_;
  std::vector<std::string> errors_;
};

}  // namespace engine
