#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

/// A list kept in one stored field, `objects`, for places where a bare list cannot be stored.
/// Every operation forwards to that list. No save key uses it today.
template <typename T>
class Serializable_List {
 public:
  std::vector<T> objects;

  T& operator[](size_t index) { return objects[index]; }
  const T& operator[](size_t index) const { return objects[index]; }
  size_t Count() const { return objects.size(); }
  void Add(T item) { objects.push_back(std::move(item)); }
  void Clear() { objects.clear(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  void CopyTo(std::vector<T>& target, size_t start) const {
    if (target.size() < start + objects.size()) target.resize(start + objects.size());
    for (size_t i = 0; i < objects.size(); ++i) target[start + i] = objects[i];
  }
  int IndexOf(const T& item) const {
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i] == item) return static_cast<int>(i);
    }
    return -1;
  }
  void Insert(size_t index, T item) {
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  }
  bool Remove(const T& item) {
    int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(static_cast<size_t>(index));
    return true;
  }
  void RemoveAt(size_t index) { objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index)); }
  auto begin() { return objects.begin(); }
  auto end() { return objects.end(); }
  auto begin() const { return objects.begin(); }
  auto end() const { return objects.end(); }
};

/// Two values kept together in stored fields `Left` and `Right`. No save key uses it today.
template <typename TLeft, typename TRight>
struct Serializable_Pair {
  TLeft Left{};
  TRight Right{};
};

}  // namespace game
