#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {

/// Hands out ids for renderer resources and keeps what each one owns. Ids count up and are
/// never reused, so a released handle can never name a later resource by accident.
template <typename Value>
class HandleTable {
 public:
  std::uint32_t Add(Value value) {
    const std::uint32_t id = ++last_;
    values_.emplace(id, std::move(value));
    return id;
  }
  Value* Find(std::uint32_t id) {
    auto found = values_.find(id);
    return found == values_.end() ? nullptr : &found->second;
  }
  const Value* Find(std::uint32_t id) const {
    auto found = values_.find(id);
    return found == values_.end() ? nullptr : &found->second;
  }
  std::optional<Value> Remove(std::uint32_t id) {
    auto found = values_.find(id);
    if (found == values_.end()) return std::nullopt;
    std::optional<Value> value(std::move(found->second));
    values_.erase(found);
    return value;
  }
  std::size_t Size() const { return values_.size(); }
  template <typename Fn>
  void ForEach(Fn fn) {
    for (auto& [id, value] : values_) fn(id, value);
  }

 private:
  std::uint32_t last_ = 0;
  std::unordered_map<std::uint32_t, Value> values_;
};

}  // namespace engine
