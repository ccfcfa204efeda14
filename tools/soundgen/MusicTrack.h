#pragma once

#include "Signal.h"

namespace soundgen {

/// A cheerful 24-second loop at 120 beats a minute: four chords played three times, with soft pads,
/// a round bass, off-beat plucks and a simple melody over them.
class MusicTrack {
 public:
  static Signal Make();
};

}  // namespace soundgen
