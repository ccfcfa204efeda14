#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/Situation.h"

namespace autoplay {

/// A pad as the autoplayer sees it.
struct Pad {
  std::string path;
  engine::Vec3 position{0};
  uint32_t count = 0;
  uint32_t maximum = 0;
  /// A pad of the shelter's service: a reception pad or the clearing pad of a dirty station.
  bool serves = false;
  /// A buy pad: filling it is a purchase, and `maximum` its price.
  bool buys = false;
};

/// The pads a player can fill by standing on them now: every active, enabled fill-to-activate
/// pad of the world (exit pads, and the buy pads, which are pads of that kind too), the
/// clearing pads of dirty stations and the reception pads of zones ready to admit a hobo.
std::vector<Pad> FindPads(engine::World& world);
/// The pads of this frame: those the situation holds, else a fresh look.
std::vector<Pad> PadsOf(const Situation& now);
/// The active objects carrying a component of one of these type names, for kinds of things
/// that this program knows only by name.
std::vector<engine::Object*> FindByComponent(engine::World& world, const std::vector<std::string>& typeNames);
/// Whether the player stands on the pad, well inside its zone.
bool StandsOn(const Situation& now, const Pad& pad);
/// The nearest buy pad of `pads` that `money` pays for what is left of its price, and that the
/// memory does not avoid; none when there is none.
const Pad* AffordablePad(const Situation& now, const std::vector<Pad>& pads, int64_t money);
/// The nearest of `pads` that the memory does not avoid; none when there is none.
const Pad* Nearest(const Situation& now, const std::vector<Pad>& pads);

}  // namespace autoplay
