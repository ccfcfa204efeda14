#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/FieldTraits.h"

namespace game {

/// A list that several holders can share: every hobo of a shelter walks the very route list
/// of the shelter's zone manager, so a change to it reaches them all. Copying makes a list of
/// one's own (templates are copied); `Share` joins another holder's list.
template <typename T>
class SharedList {
 public:
  SharedList() : list_(std::make_shared<std::vector<T>>()) {}
  SharedList(std::vector<T> items) : list_(std::make_shared<std::vector<T>>(std::move(items))) {}  // NOLINT
  SharedList(const SharedList& other) : list_(std::make_shared<std::vector<T>>(*other.list_)) {}
  SharedList& operator=(const SharedList& other) {
    if (this != &other) list_ = std::make_shared<std::vector<T>>(*other.list_);
    return *this;
  }

  void Share(const SharedList& other) { list_ = other.list_; }
  bool SharesWith(const SharedList& other) const { return list_ == other.list_; }

  std::vector<T>& items() { return *list_; }
  const std::vector<T>& items() const { return *list_; }
  size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  T& operator[](size_t index) { return (*list_)[index]; }
  const T& operator[](size_t index) const { return (*list_)[index]; }
  auto begin() { return list_->begin(); }
  auto end() { return list_->end(); }
  auto begin() const { return list_->cbegin(); }
  auto end() const { return list_->cend(); }

 private:
  std::shared_ptr<std::vector<T>> list_;
};

}  // namespace game

namespace engine {

template <typename T>
struct FieldTraits<game::SharedList<T>> {
  static std::string Name() { return FieldTraits<std::vector<T>>::Name(); }
  static void Load(game::SharedList<T>& field, const nlohmann::json& json, LoadContext& context) {
    FieldTraits<std::vector<T>>::Load(field.items(), json, context);
  }
  static void Remap(game::SharedList<T>& field, const RemapTable& table) {
    FieldTraits<std::vector<T>>::Remap(field.items(), table);
  }
};

}  // namespace engine
