#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace game {

/// The listeners a worker keeps on the points and stations it serves, at most one for each
/// source and purpose: a station that turns dirty a hundred times is still heard once.
/// Listeners of a source that is gone are forgotten.
class PointSubscriptions {
 public:
  /// Adds `function` to `signal` of `source` under `purpose`, unless one is there already.
  /// True when it was added now.
  template <typename... A>
  bool Once(engine::Thing& source, int purpose, engine::Signal<A...>& signal,
            engine::Handle<engine::Thing> owner, std::function<void(A...)> function) {
    Prune();
    if (Find(source, purpose) != entries_.end()) return false;
    entries_.push_back(
        {engine::Handle<engine::Thing>(&source), purpose, signal.AddOwned(owner, std::move(function))});
    return true;
  }

  /// Takes the listener of `purpose` off `signal` of `source`, when there is one.
  template <typename... A>
  void Drop(engine::Thing& source, int purpose, engine::Signal<A...>& signal) {
    auto found = Find(source, purpose);
    if (found == entries_.end()) return;
    signal.Remove(found->connection);
    entries_.erase(found);
  }

  bool Has(engine::Thing& source, int purpose) {
    Prune();
    return Find(source, purpose) != entries_.end();
  }

 private:
  struct Entry {
    engine::Handle<engine::Thing> source;
    int purpose = 0;
    engine::Connection connection;
  };

  std::vector<Entry>::iterator Find(engine::Thing& source, int purpose) {
    engine::Handle<engine::Thing> key(&source);
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& entry) { return entry.purpose == purpose && entry.source == key; });
  }
  void Prune() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.source.IsAlive(); });
  }

  std::vector<Entry> entries_;
};

}  // namespace game
