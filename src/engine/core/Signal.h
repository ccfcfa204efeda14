#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Identifies one listener of a signal, so it can be removed again.
struct Connection {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Connection a, Connection b) { return a.id == b.id; }
};

/// A code callback list: ordered, duplicates allowed, raised over a snapshot (a listener
/// added during a raise is first called at the next raise, one removed during a raise is
/// not called after its removal). A listener may have an owner: once the owner is destroyed
/// the listener is skipped and dropped, so nothing calls into a dead component.
template <typename... Args>
class Signal {
 public:
  using Function = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  Connection Add(Function function) { return AddOwned(Handle<Thing>(), std::move(function)); }

  Connection AddOwned(Handle<Thing> owner, Function function) {
    auto entry = std::make_shared<Entry>();
    entry->id = ++lastId_;
    entry->owner = owner;
    entry->owned = !owner.IsEmpty();
    entry->function = std::move(function);
    entries_.push_back(std::move(entry));
    return Connection{entries_.back()->id};
  }

  /// Adds a listener that runs once: it is spent before it is called, so a listener that
  /// raises the same signal again does not run a second time.
  Connection AddOnce(Function function) {
    auto connection = std::make_shared<Connection>();
    *connection = Add([this, connection, function = std::move(function)](Args... args) {
      Remove(*connection);
      function(args...);
    });
    return *connection;
  }

  /// Removes the listener; returns false when it was not there.
  bool Remove(Connection connection) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == connection.id) {
        (*it)->removed = true;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  /// Removes every listener of an owner.
  void RemoveOwner(Handle<Thing> owner) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
      if (!entry->owned || !(entry->owner == owner)) return false;
      entry->removed = true;
      return true;
    });
  }

  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }

  void operator()(Args... args) { Raise(args...); }

  void Raise(Args... args) {
    if (entries_.empty()) return;
    snapshot_.assign(entries_.begin(), entries_.end());
    auto snapshot = std::move(snapshot_);
    for (auto& entry : snapshot) {
      if (entry->removed) continue;
      if (entry->owned && !entry->owner.IsAlive()) {
        Remove(Connection{entry->id});
        continue;
      }
      entry->function(args...);
    }
    snapshot.clear();
    if (snapshot_.capacity() < snapshot.capacity()) snapshot_ = std::move(snapshot);
  }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    uint64_t id = 0;
    Handle<Thing> owner;
    bool owned = false;
    bool removed = false;
    Function function;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
  std::vector<std::shared_ptr<Entry>> snapshot_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
