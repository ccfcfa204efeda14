#pragma once

#include "engine/navigation/Crowd.h"

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

/// The settings a Crowd gives the navigation library's own crowd, shared with code of this
/// folder that drives the library directly so that both behave alike.
struct CrowdNative {
  /// The largest radius the library's crowd plans its neighbour grid and placement for.
  static constexpr float kMaxAgentRadius = 0.7f;

  /// Sets the steering quality every agent uses.
  static void Configure(dtCrowd& crowd);
  /// The library's parameters for an agent; `moving` is false while it stands still, and
  /// `nearEnd` true on the last stretch of its path.
  static dtCrowdAgentParams AgentParams(const engine::AgentParams& params, bool moving, bool nearEnd = false);
};

}  // namespace engine
