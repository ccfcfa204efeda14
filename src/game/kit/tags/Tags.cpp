/*
 * Stores an object's tags and offers the same operations on any transform. Lookups by asset and by
 * name both end in Find, which compares lower-case names, so two different assets with one name
 * count as the same tag. TagManager finds the Tags component of a transform and forwards to it,
 * doing nothing or answering false when there is none.
 */
#include "game/kit/tags/Tags.h"

#include <algorithm>

namespace game {

// Returns the first match or the end of the list; empty entries are skipped, so they match no
// name.
std::vector<std::shared_ptr<Tag>>::const_iterator Tags::Find(const std::string& tagName) const {
  std::string wanted = LowerTagName(tagName);
  return std::find_if(_tags.begin(), _tags.end(), [&](const std::shared_ptr<Tag>& held) {
    return held && LowerTagName(held->Name()) == wanted;
  });
}

void Tags::AddTag(const std::shared_ptr<Tag>& tag) {
  // With "Player" held, adding an asset named "player" changes nothing and raises no signal.
  if (!tag || HasTag(tag)) return;
  _tags.push_back(tag);
  OnTagAdd.Raise(&transform());
}

void Tags::AddTag(const std::string& tagName) {
  if (HasTag(tagName)) return;
  // The name is wrapped in a new run-time Tag, which later matches an asset of the same name.
  _tags.push_back(std::make_shared<Tag>(tagName));
}

void Tags::Remove(const std::shared_ptr<Tag>& tag) {
  if (!tag) return;
  // The match is by name, so the erased entry may be a different Tag object from the one passed
  // in.
  auto found = Find(tag->Name());
  if (found == _tags.end()) return;
  _tags.erase(found);
  // Raised after the erase, so a listener that checks the tags no longer finds this entry.
  OnTagRemove.Raise(&transform());
}

void Tags::Remove(const std::string& tagName) {
  auto found = Find(tagName);
  if (found != _tags.end()) _tags.erase(found);
}

void Tags::RemoveAll() {
  // Remove erases from _tags, which would invalidate a loop running over it directly. Going
  // through Remove also raises OnTagRemove for each tag taken off.
  std::vector<std::shared_ptr<Tag>> copy = _tags;
  for (const auto& tag : copy) Remove(tag);
}

bool operator==(const Tags& a, const Tags& b) {
  // Lists of different length are unequal. Names are compared with their case here, unlike in
  // Find: "Player" and "player" differ.
  return std::equal(a._tags.begin(), a._tags.end(), b._tags.begin(), b._tags.end(),
                    [](const std::shared_ptr<Tag>& x, const std::shared_ptr<Tag>& y) {
                      // Two empty entries are equal; an empty one never equals a tag.
                      return x && y ? *x == *y : x == y;
                    });
}

void Tags::Describe(engine::Schema<Tags>& tags) {
  using TagPtr = const std::shared_ptr<Tag>&;
  using Text = const std::string&;
  tags.Base<engine::Component>()
      .Field("_tags", &Tags::_tags)
      .Operation("HasTag", static_cast<bool (Tags::*)(TagPtr) const>(&Tags::HasTag))
      .Operation("HasTag", static_cast<bool (Tags::*)(Text) const>(&Tags::HasTag))
      .Operation("AddTag", static_cast<void (Tags::*)(TagPtr)>(&Tags::AddTag))
      .Operation("AddTag", static_cast<void (Tags::*)(Text)>(&Tags::AddTag))
      .Operation("Remove", static_cast<void (Tags::*)(TagPtr)>(&Tags::Remove))
      .Operation("Remove", static_cast<void (Tags::*)(Text)>(&Tags::Remove))
      .Operation("RemoveAll", &Tags::RemoveAll);
}

// Null means either no target or no Tags component; the functions below treat both alike.
Tags* TagManager::GetTags(engine::Transform* target) {
  if (target == nullptr) return nullptr;
  return target->object().GetComponent<Tags>();
}

bool TagManager::HasTag(engine::Transform* target, const std::shared_ptr<Tag>& tag) {
  Tags* tags = GetTags(target);
  return tags != nullptr && tags->HasTag(tag);
}

bool TagManager::HasTag(engine::Transform* target, const std::string& tagName) {
  Tags* tags = GetTags(target);
  return tags != nullptr && tags->HasTag(tagName);
}

void TagManager::AddTag(engine::Transform* target, const std::shared_ptr<Tag>& tag) {
  if (Tags* tags = GetTags(target)) tags->AddTag(tag);
}

void TagManager::AddTag(engine::Transform* target, const std::string& tagName) {
  if (Tags* tags = GetTags(target)) tags->AddTag(tagName);
}

void TagManager::RemoveTag(engine::Transform* target, const std::shared_ptr<Tag>& tag) {
  if (Tags* tags = GetTags(target)) tags->Remove(tag);
}

void TagManager::RemoveTag(engine::Transform* target, const std::string& tagName) {
  if (Tags* tags = GetTags(target)) tags->Remove(tagName);
}

void TagManager::ClearTags(engine::Transform* target) {
  if (Tags* tags = GetTags(target)) tags->RemoveAll();
}

}  // namespace game
