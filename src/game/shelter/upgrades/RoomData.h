#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"

namespace game {

/// One variant of a room at one upgrade level: the complete room template that replaces the
/// old room, what its card shows (pictures, money and stars), the stars it grants, and, for an
/// adaptive variant, its ground offset from the anchor and the sides of its door and camera.
class RoomData : public BaseControllerConfig {
 public:
  int Level = 0;
  /// Resource path of the room template.
  std::string Prefab;
  std::string Image;
  std::string AdditionImage;
  int StarsValue = 0;
  int MoneyValue = 0;
  bool IsAdaptive = false;
  engine::Vec2 Slide{0.0f};
  Enums::Side DoorLocation = Enums::Side::right;
  Enums::Side CameraRotation = Enums::Side::up;

  /// The ground offset as a position offset: (Slide.x, 0, Slide.y) when adaptive, else none.
  engine::Vec3 Offset() const {
    return IsAdaptive ? engine::Vec3(Slide.x, 0.0f, Slide.y) : engine::Vec3(0.0f);
  }

  static void Describe(engine::Schema<RoomData>& data) {
    data.Base<BaseControllerConfig>()
        .Field("Level", &RoomData::Level)
        .Field("Prefab", &RoomData::Prefab)
        .Field("Image", &RoomData::Image)
        .Field("AdditionImage", &RoomData::AdditionImage)
        .Field("StarsValue", &RoomData::StarsValue)
        .Field("MoneyValue", &RoomData::MoneyValue)
        .Field("IsAdaptive", &RoomData::IsAdaptive)
        .Field("Slide", &RoomData::Slide)
        .Field("DoorLocation", &RoomData::DoorLocation)
        .Field("CameraRotation", &RoomData::CameraRotation);
  }
};

/// One upgrade level of a room: its two ordinary variants and the premium one, each with the
/// authored calls made when the player takes it.
struct RoomUpgrade {
  std::shared_ptr<RoomData> Variant1;
  std::shared_ptr<RoomData> Variant2;
  std::shared_ptr<RoomData> VariantPremium;
  engine::EventList<> OnUpgrade1;
  engine::EventList<> OnUpgrade2;
  engine::EventList<> OnUpgradePremium;

  /// Variant 1 for an index of 1 or less, 2 for 2, the premium one for 3 or more.
  const std::shared_ptr<RoomData>& VariantFor(int index) const {
    return index <= 1 ? Variant1 : index == 2 ? Variant2 : VariantPremium;
  }
  /// The calls of the variant of that index, chosen the same way.
  engine::EventList<>& EventsFor(int index) {
    return index <= 1 ? OnUpgrade1 : index == 2 ? OnUpgrade2 : OnUpgradePremium;
  }

  static void Describe(engine::Schema<RoomUpgrade>& upgrade) {
    upgrade.Field("Variant1", &RoomUpgrade::Variant1)
        .Field("Variant2", &RoomUpgrade::Variant2)
        .Field("VariantPremium", &RoomUpgrade::VariantPremium)
        .Field("OnUpgrade1", &RoomUpgrade::OnUpgrade1)
        .Field("OnUpgrade2", &RoomUpgrade::OnUpgrade2)
        .Field("OnUpgradePremium", &RoomUpgrade::OnUpgradePremium);
  }
};

}  // namespace game
