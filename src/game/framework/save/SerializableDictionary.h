#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// A map that is stored as two parallel lists, `keys` and `values`. The lists are only filled
/// for writing (`OnBeforeSerialize`) and only read back into the map after reading
/// (`OnAfterDeserialize`); in between, every operation works on the map. The map keeps
/// insertion order, except that removing a key moves the last entry into its place.
template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  bool TryGetValue(const TKey& key, TValue& value) const {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    value = entries_[found->second].second;
    return true;
  }
  /// Sets the value of `key`, replacing what it held.
  void Add(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
  bool Remove(const TKey& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    size_t slot = found->second;
    index_.erase(found);
    if (slot + 1 != entries_.size()) {
      entries_[slot] = std::move(entries_.back());
      index_[entries_[slot].first] = slot;
    }
    entries_.pop_back();
    return true;
  }
  bool ContainsKey(const TKey& key) const { return index_.contains(key); }
  TValue& operator[](const TKey& key) {
    auto [found, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, TValue{});
    return entries_[found->second].second;
  }
  size_t Count() const { return entries_.size(); }
  /// The pairs in map order.
  const std::vector<std::pair<TKey, TValue>>& Entries() const { return entries_; }

  /// Refills both lists from the map, pair by pair.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : entries_) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  /// Builds a new map from the lists; a key that stands twice keeps its later value. False,
  /// with the map left empty, when the lists differ in length.
  bool OnAfterDeserialize() {
    entries_.clear();
    index_.clear();
    if (keys.size() != values.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
    return true;
  }

 private:
  std::vector<std::pair<TKey, TValue>> entries_;
  std::unordered_map<TKey, size_t> index_;
};

}  // namespace game
