#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

class LevelFeature;

/// Flies icons across the screen: each copy of `SpawnObject` pops out of `StartPoint` in a
/// small jump, then flies to `EndPoint` and shrinks away as it arrives. Stars flown by
/// `Spawn(count)` add one star point each as they land; icons flown with a template of their
/// own (rewards shown by offers and the shop) add none. The flights run on real time, so they
/// go on while the game is paused. Made, it becomes the star level's spawner: the last one
/// made is the one used.
///
/// On an interface element the points are places on the screen (design pixels) and the icons
/// are interface elements too; elsewhere they are world positions.
class UICollectiblesSpawner : public engine::Component {
 public:
  /// Resource path of the icon's template.
  std::string SpawnObject;
  engine::Handle<engine::Transform> StartPoint;
  engine::Handle<engine::Transform> EndPoint;
  engine::EventList<> OnStart;
  engine::EventList<> OnEnd;
  TweenJumpValues moveFromCenter;
  TweenScaleValues scaleONTween;
  TweenScaleValues scaleOFFTween;
  TweenValues jumpTween;
  bool DestroyOnEnd = true;
  /// Radius of the random spread of the first jump.
  int RandomizeStartPositionValue = 0;

  /// Flies `count` stars; each adds a star point when it lands.
  void Spawn(int count);
  /// Flies `count` copies of `spawnObject`, which becomes the spawner's icon, from `startPoint`
  /// to `endPoint` (the points are moved there for good when given); no star points.
  void Spawn(const std::string& spawnObject, int count, std::optional<glm::vec2> startPoint = std::nullopt,
             std::optional<glm::vec2> endPoint = std::nullopt);

  /// Where a point stands: the centre on the screen of an interface element, else its world
  /// position.
  static engine::Vec3 PointOf(const engine::Transform& point);
  /// Puts an object (its centre, for an interface element) at such a point.
  static void Place(engine::Transform& target, engine::Vec3 point);

  void OnCreated() override;

  static void Describe(engine::Schema<UICollectiblesSpawner>& spawner);

 private:
  engine::Routine SpawnRoutine(int count, bool addPoints);
  void FlyOne(bool addPoints);

  LevelFeature* _levelFeature = nullptr;
};

}  // namespace game
