#pragma once

#include <string>

namespace engine {

struct TypeInfo;

/// Base of configuration assets: shared, named, mutable records loaded by resource path
/// ("Configs/Movement") and alive for the whole run. Fields are declared in `Describe` like a
/// component's, so that loading, copying, remote overrides and the checker all read one list.
class Asset {
 public:
  virtual ~Asset() = default;

  /// The resource path it was loaded from; empty for one made at run time.
  const std::string& path() const { return path_; }
  const TypeInfo* type() const { return type_; }

 private:
  friend class Assets;
  std::string path_;
  const TypeInfo* type_ = nullptr;
};

}  // namespace engine
