#pragma once

#include <cstdint>

#include "engine/physics/BodyId.h"

namespace engine {

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

/// One pair of bodies that began, went on or stopped touching during a step. `a` is always
/// the lower id. `trigger` is set when either body is a trigger, so the pair only overlaps.
struct ContactReport {
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;
  BodyId a;
  BodyId b;

  friend bool operator==(const ContactReport&, const ContactReport&) = default;
};

}  // namespace engine
