#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"

namespace game {

/// A kind of thing in the shelter ("Player", "Banknote", "Towel"), authored as an asset whose
/// name is its identity. Zones, stacks and workers decide by tags what they take.
class Tag : public engine::Asset {
 public:
  /// The item kind reported to analytics for objects of this tag (the economy's item types).
  int ItemType = 0;

  Tag() = default;
  /// A tag made at run time, named without an asset behind it.
  explicit Tag(std::string name) : name_(std::move(name)) {}

  /// The asset's name: the last part of its resource path, or the name given at run time.
  std::string Name() const;
  friend bool operator==(const Tag& a, const Tag& b) { return a.Name() == b.Name(); }

  static void Describe(engine::Schema<Tag>& tag) { tag.Field("ItemType", &Tag::ItemType); }

 private:
  std::string name_;
};

/// Lower-case form used by every case-insensitive tag test.
std::string LowerTagName(std::string_view name);

}  // namespace game
