#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// The tags an object carries. Tests are case-insensitive; adding or removing a `Tag` asset
/// tells listeners (zones waiting for a late tag, stacks), changes by name do not.
class Tags : public engine::Component {
 public:
  std::vector<std::shared_ptr<Tag>> _tags;
  engine::Signal<engine::Transform*> OnTagAdd;
  engine::Signal<engine::Transform*> OnTagRemove;

  const std::vector<std::shared_ptr<Tag>>& All() const { return _tags; }

  bool HasTag(const std::shared_ptr<Tag>& tag) const { return tag && HasTag(tag->Name()); }
  bool HasTag(const std::string& tagName) const { return Find(tagName) != _tags.end(); }
  void AddTag(const std::shared_ptr<Tag>& tag);
  void AddTag(const std::string& tagName);
  void Remove(const std::shared_ptr<Tag>& tag);
  void Remove(const std::string& tagName);
  void RemoveAll();

  /// Equal when both hold equal tags in the same order.
  friend bool operator==(const Tags& a, const Tags& b);

  static void Describe(engine::Schema<Tags>& tags);

 private:
  std::vector<std::shared_ptr<Tag>>::const_iterator Find(const std::string& tagName) const;
};

/// Tag operations on any object; an object without `Tags` has no tags and takes none.
struct TagManager {
  static Tags* GetTags(engine::Transform* target);
  static bool HasTag(engine::Transform* target, const std::shared_ptr<Tag>& tag);
  static bool HasTag(engine::Transform* target, const std::string& tagName);
  static void AddTag(engine::Transform* target, const std::shared_ptr<Tag>& tag);
  static void AddTag(engine::Transform* target, const std::string& tagName);
  static void RemoveTag(engine::Transform* target, const std::shared_ptr<Tag>& tag);
  static void RemoveTag(engine::Transform* target, const std::string& tagName);
  static void ClearTags(engine::Transform* target);
};

}  // namespace game
