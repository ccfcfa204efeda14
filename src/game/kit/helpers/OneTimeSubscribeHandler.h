#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"

namespace game {

/// One-shot listeners on authored event lists and code callback lists: each handler runs at the
/// next raise and is gone afterwards. Handlers added to the same list run once each, in the
/// order they were added. With an owner, the handler is dropped unrun once the owner is destroyed.
class OneTimeSubscribeHandler {
 public:
  template <typename... Args, typename F>
  static engine::Connection OneTimeSubscribe(engine::EventList<Args...>& list, F func,
                                             engine::Handle<engine::Thing> owner = {}) {
    return OneTimeSubscribe(list.listeners, std::move(func), owner);
  }

  template <typename... Args, typename F>
  static engine::Connection OneTimeSubscribe(engine::Signal<Args...>& list, F func,
                                             engine::Handle<engine::Thing> owner = {}) {
    auto connection = std::make_shared<engine::Connection>();
    engine::Signal<Args...>* signal = &list;
    *connection = list.AddOwned(owner, [signal, connection, func = std::move(func)](Args... args) mutable {
      // Spent before the call: a handler that raises this same list must not run again.
      signal->Remove(*connection);
      func(args...);
    });
    return *connection;
  }

  /// Raises an authored list, then drops every listener added by code (authored calls stay).
  template <typename... Args>
  static void InvokeAndClear(engine::EventList<Args...>& list, Args... param) {
    list.Invoke(param...);
    list.RemoveAllListeners();
  }

  /// A plain callback list is only raised: it keeps its handlers.
  template <typename... Args>
  static void InvokeAndClear(engine::Signal<Args...>& list, Args... param) {
    list.Raise(param...);
  }
};

}  // namespace game
