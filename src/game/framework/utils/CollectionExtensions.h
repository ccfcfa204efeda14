/*
 * Offers stateless helpers for standard containers: random picks, lookups with a fallback,
 * insertion only when absent, copies into lists, and swaps. Several come in a pointer form that
 * accepts null and a reference form that forwards to it or does the same work. Results are copies,
 * except that the random element is returned by reference into the caller's list and must not
 * outlive it.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace game {

/// Helpers for lists, sets and maps. A "none" collection is a null pointer.
class CollectionExtensions {
 public:
  template <typename C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || collection->empty();
  }
  template <typename C>
  static bool IsNullOrEmpty(const C& collection) {
    return collection.empty();
  }

  /// A uniformly random index of the list, or -1 for none or an empty list.
  template <typename T>
  static int GetRandomId(const std::vector<T>* list, engine::Random& random) {
    if (IsNullOrEmpty(list)) return -1;
    // The upper bound is exclusive, so three elements give 0, 1 or 2. A size too large for int is
    // clamped to its maximum instead of wrapping.
    return random.Range(0, engine::SaturatingCast<int>(list->size()));
  }
  template <typename T>
  static int GetRandomId(const std::vector<T>& list, engine::Random& random) {
    return GetRandomId(&list, random);
  }
  /// A random element; the list must not be empty.
  template <typename T>
  static const T& GetRandom(const std::vector<T>& list, engine::Random& random) {
    // For an empty list the index would be -1, which the cast turns into a huge unsigned value far
    // outside the list.
    return list[static_cast<size_t>(GetRandomId(list, random))];
  }

  // The value type is deduced from both the map and the fallback, so they must match exactly: a
  // map of float needs 0.0f, not 0. The key may have another type that converts to the map's key
  // type.
  template <typename K, typename V, typename Key>
  static V GetValueOrDefault(const std::map<K, V>* data, const Key& key, V defaultData) {
    if (IsNullOrEmpty(data)) return defaultData;
    auto found = data->find(key);
    return found != data->end() ? found->second : defaultData;
  }
  template <typename K, typename V, typename Key>
  static V GetValueOrDefault(const std::map<K, V>& data, const Key& key, V defaultData) {
    return GetValueOrDefault(&data, key, std::move(defaultData));
  }

  template <typename T>
  static void EnsurePresent(std::set<T>& data, const T& value) {
    data.insert(value);
  }
  template <typename T>
  static void EnsurePresent(std::vector<T>& data, const T& value) {
    // Compares with == along the whole list, so the cost grows with its length; a new value goes
    // to the end and the existing order stays.
    if (std::find(data.begin(), data.end(), value) == data.end()) data.push_back(value);
  }
  template <typename K, typename V>
  static void EnsurePresent(std::map<K, V>& data, const K& key, const V& defaultData) {
    // Leaves an existing entry alone: a key holding 5 keeps 5 when the fallback is 0.
    data.try_emplace(key, defaultData);
  }

  /// The pairs, keys or values in a new list; none for none.
  template <typename K, typename V>
  static std::optional<std::vector<std::pair<K, V>>> KeyValuePairsToArray(const std::map<K, V>* data) {
    if (data == nullptr) return std::nullopt;
    // The map's own pairs have a const key; copying them into plain pairs makes the list's
    // elements assignable.
    return std::vector<std::pair<K, V>>(data->begin(), data->end());
  }
  template <typename K, typename V>
  static std::optional<std::vector<K>> KeysToArray(const std::map<K, V>* data) {
    if (data == nullptr) return std::nullopt;
    std::vector<K> keys;
    keys.reserve(data->size());
    // Walks in ascending key order, the same order as the values list, so index i in both belongs
    // to one entry while the map is unchanged: {1: a, 2: b} gives {1, 2} and {a, b}.
    for (const auto& [key, value] : *data) keys.push_back(key);
    return keys;
  }
  template <typename K, typename V>
  static std::optional<std::vector<V>> ValuesToArray(const std::map<K, V>* data) {
    // Null gives no list at all, while an empty map gives an empty list, so callers can tell them
    // apart.
    if (data == nullptr) return std::nullopt;
    std::vector<V> values;
    values.reserve(data->size());
    for (const auto& [key, value] : *data) values.push_back(value);
    return values;
  }

  template <typename T>
  static void Swap(std::vector<T>& list, int id0, int id1) {
    // Equal ids return before any indexing, even on an empty list. Different ids must both be
    // within the list, since nothing checks them and a negative one becomes a huge index.
    if (id0 == id1) return;
    std::swap(list[static_cast<size_t>(id0)], list[static_cast<size_t>(id1)]);
  }
};

}  // namespace game
