#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// A map that is stored as two parallel lists, `keys` and `values`. The lists are only filled
/// for writing (`OnBeforeSerialize`) and only read back into the map after reading
/// (`OnAfterDeserialize`); in between, every operation works on the map, `dictionary`, which is
/// never written. The map keeps insertion order, except that removing a key moves the last
/// entry into its place.
template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  bool TryGetValue(const TKey& key, TValue& value) const {
    auto found = dictionary.index.find(key);
    if (found == dictionary.index.end()) return false;
    value = dictionary.entries[found->second].second;
    return true;
  }
  /// Sets the value of `key`, replacing what it held.
  void Add(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
  bool Remove(const TKey& key) {
    auto& [entries, index] = dictionary;
    auto found = index.find(key);
    if (found == index.end()) return false;
    size_t slot = found->second;
    index.erase(found);
    if (slot + 1 != entries.size()) {
      entries[slot] = std::move(entries.back());
      index[entries[slot].first] = slot;
    }
    entries.pop_back();
    return true;
  }
  bool ContainsKey(const TKey& key) const { return dictionary.index.contains(key); }
  TValue& operator[](const TKey& key) {
    auto& [entries, index] = dictionary;
    auto [found, added] = index.try_emplace(key, entries.size());
    if (added) entries.emplace_back(key, TValue{});
    return entries[found->second].second;
  }
  size_t Count() const { return dictionary.entries.size(); }
  /// The pairs in map order.
  const std::vector<std::pair<TKey, TValue>>& Entries() const { return dictionary.entries; }

  /// Refills both lists from the map, pair by pair.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary.entries) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  /// Builds a new map from the lists; a key that stands twice keeps its later value. False,
  /// with the map left empty, when the lists differ in length.
  bool OnAfterDeserialize() {
    dictionary = {};
    if (keys.size() != values.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
    return true;
  }

 private:
  /// The working map: the pairs in order, and where each key stands among them.
  struct OrderedMap {
    std::vector<std::pair<TKey, TValue>> entries;
    std::unordered_map<TKey, size_t> index;
  };

  OrderedMap dictionary;
};

}  // namespace game
