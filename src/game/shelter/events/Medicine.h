#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"
#include "game/kit/animation/AnimationData.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// A medicine of the emergency room: the tag its item bears and the icon shown over a bed
/// that needs it. One record is shared by the room's list and every bed given it, so a change
/// made through a bed shows in the room's list too.
class TypeOfMedicine : public engine::Asset {
 public:
  std::shared_ptr<Tag> tag;
  /// The icon: a sprite or an emoji, drawn over the bed.
  std::string MedicineSprite;

  static void Describe(engine::Schema<TypeOfMedicine>& medicine) {
    medicine.Field("tag", &TypeOfMedicine::tag).Field("MedicineSprite", &TypeOfMedicine::MedicineSprite);
  }
};

/// How a healed patient gets up: an animator setting at the start, another `duration` seconds
/// later. A setting without a name is none.
struct WakeUpAnimation {
  AnimationData WakeUpStartAnimation;
  AnimationData WakeUpEndAnimation;
  float duration = 1;

  static void Describe(engine::Schema<WakeUpAnimation>& animation) {
    animation.Field("WakeUpStartAnimation", &WakeUpAnimation::WakeUpStartAnimation)
        .Field("WakeUpEndAnimation", &WakeUpAnimation::WakeUpEndAnimation)
        .Field("duration", &WakeUpAnimation::duration);
  }
};

}  // namespace game
