/*
 * Flies reward icons from a start point to an end point and, when asked, adds one star point for
 * each arrival. Both Spawn overloads end in FlyOne, which creates an icon, pops it out to a random
 * spot near the start, flies it to the end and shrinks it on the way in. PointOf and Place are
 * counterparts: one reads a transform's point, the other moves a transform to such a point, for
 * interface elements and plain transforms alike. The spawner registers itself with the level
 * feature at creation, which is how LevelFeature::Spawn reaches it.
 */
#include "game/economy/star_level/UICollectiblesSpawner.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "game/kit/helpers/Vector_PLUS.h"

namespace game {
namespace {

/// Height of a jump of `arcs` arcs at progress `t` (0 to 1): a parabola per arc.
float ArcHeight(float t, float power, int arcs) {
  int count = std::max(arcs, 1);
  float phase = t * static_cast<float>(count);
  // Capping the arc number at the last one makes progress 1 land at height 0 instead of starting
  // another arc. With power 30 and 2 arcs, t = 0.25 gives phase 0.5 and height 30, and t = 0.5
  // gives phase 1 and height 0.
  float within = phase - static_cast<float>(std::min(static_cast<int>(phase), count - 1));
  return power * 4 * within * (1 - within);
}

}  // namespace

// For an interface element the point is the centre of its screen rectangle, not its pivot; for
// anything else it is the world position.
engine::Vec3 UICollectiblesSpawner::PointOf(const engine::Transform& point) {
  if (auto* rect = point.object().GetComponent<engine::RectTransform>()) {
    glm::vec2 centre = rect->screenRect().centre();
    return {centre.x, centre.y, 0};
  }
  return point.position();
}

void UICollectiblesSpawner::Place(engine::Transform& target, engine::Vec3 point) {
  auto* rect = target.object().GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  if (rect == nullptr) {
    target.SetPosition(point);
    return;
  }
  if (parent == nullptr) {
    rect->anchoredPosition = {point.x, point.y};
    return;
  }
  // The element's centre goes to the point: work out where its pivot must be in the parent's
  // layout frame, and that from its anchors.
  const engine::UiRectangle& frame = parent->layoutRect();
  // With a 200 by 100 frame at the origin, both anchors at 0.5, a size of 40 by 40 and pivot (0,
  // 0), a layout point of (150, 50) puts the pivot at (130, 30). The anchor reference is (100,
  // 50), so the anchored position becomes (30, -20).
  glm::vec2 low = frame.position + frame.size * rect->anchorMin;
  glm::vec2 high = frame.position + frame.size * rect->anchorMax;
  glm::vec2 size = high - low + rect->sizeDelta;
  glm::vec2 pivotAt = parent->ScreenToLayout({point.x, point.y}) + (rect->pivot - glm::vec2(0.5f)) * size;
  rect->anchoredPosition = pivotAt - (low + (high - low) * rect->pivot);
}

void UICollectiblesSpawner::OnCreated() {
  if (_levelFeature != nullptr) _levelFeature->SetUpSpawner(this);
}

// These stars are worth points: each icon adds one to the level feature when its flight completes.
void UICollectiblesSpawner::Spawn(int count) { static_cast<void>(SpawnRoutine(count, true)); }

void UICollectiblesSpawner::Spawn(const std::string& spawnObject, int count,
                                  std::optional<glm::vec2> startPoint, std::optional<glm::vec2> endPoint) {
  // The template and any moved start or end point stay changed for later spawns. Icons of this
  // overload add no points.
  SpawnObject = spawnObject;
  if (engine::Transform* start = StartPoint.Get(); start != nullptr && startPoint)
    Place(*start, {startPoint->x, startPoint->y, 0});
  if (engine::Transform* end = EndPoint.Get(); end != nullptr && endPoint)
    Place(*end, {endPoint->x, endPoint->y, 0});
  static_cast<void>(SpawnRoutine(count, false));
}

engine::Routine UICollectiblesSpawner::SpawnRoutine(int count, bool addPoints) {
  // There is no wait inside the loop, so the icons set off together; a count of zero or less
  // launches none.
  for (int i = 0; i < count; ++i) FlyOne(addPoints);
  co_await engine::NextFrame();
}

void UICollectiblesSpawner::FlyOne(bool addPoints) {
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* icon =
      assets != nullptr && !SpawnObject.empty() ? assets->Instantiate(SpawnObject, &transform()) : nullptr;
  if (icon == nullptr) {
    engine::Log::Error("[UICollectiblesSpawner] No icon template \"{}\" on {}", SpawnObject, name());
    // The star still counts when it cannot be shown.
    if (addPoints && _levelFeature != nullptr) _levelFeature->Add(1);
    return;
  }
  engine::Transform& flying = icon->transform();
  flying.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  engine::Vec3 start = StartPoint ? PointOf(*StartPoint) : PointOf(transform());
  // Without an end point the icon pops out and then returns to where it started.
  engine::Vec3 end = EndPoint ? PointOf(*EndPoint) : start;
  engine::Vec3 offset =
      Vector_PLUS::RandomPointOnCircle(world().random, static_cast<float>(RandomizeStartPositionValue));
  engine::Vec3 spread = start + offset;
  bool onScreen = icon->GetComponent<engine::RectTransform>() != nullptr;
  // Up on the screen is towards its top, where y is smaller.
  float up = onScreen ? -1.0f : 1.0f;
  Place(flying, start);

  OnStart.Invoke();
  engine::Handle<engine::Transform> held(flying);
  // A local copy lets the tween's lambda keep its own values; reading the member there would
  // capture the spawner, which may be gone before a later step.
  const TweenJumpValues jump = moveFromCenter;
  auto moveTo = [held](engine::Vec3 point) {
    if (engine::Transform* live = held.Get()) Place(*live, point);
  };
  engine::TweenHandle popOut = engine::Tween::Float(*icon, 0.0f, 1.0f, jump.duration, [=](float t) {
    engine::Vec3 point = start + (spread - start) * t;
    point.y += up * ArcHeight(t, jump.jumpPower, jump.numJumps);
    moveTo(point);
  });
  popOut.Eased(jump.ease);
  engine::TweenHandle flyTo = engine::Tween::Float(*icon, 0.0f, 1.0f, jumpTween.duration,
                                                   [=](float t) { moveTo(spread + (end - spread) * t); });
  flyTo.Eased(jumpTween.ease);

  // The pop-out and the growth run side by side, so the flight begins when the longer one ends.
  // With 0.3 and 0.2 seconds, a 0.5 second flight and a 0.1 second shrink, the shrink starts at
  // 0.7 and ends with the flight at 0.8. A shrink longer than the whole sequence starts at 0.
  float flightStart = std::max(jump.duration, scaleONTween.duration);
  float shrinkAt = std::max(0.0f, flightStart + jumpTween.duration - scaleOFFTween.duration);
  engine::Sequence flight = engine::Tween::NewSequence(*icon);
  flight.Append(popOut)
      .Join(TweenOverloads::DOScale(flying, scaleONTween))
      .Append(flyTo)
      .Insert(shrinkAt, TweenOverloads::DOScale(flying, scaleOFFTween));
  engine::Handle<UICollectiblesSpawner> self(this);
  engine::Handle<engine::Object> iconHandle(icon);
  flight.Unscaled().OnComplete([self, iconHandle, addPoints] {
    // The spawner and the icon are looked up again through handles, as either may have been
    // destroyed during the flight. The icon is destroyed last, after the end event and the point.
    UICollectiblesSpawner* spawner = self.Get();
    if (spawner == nullptr) return;
    spawner->OnEnd.Invoke();
    if (addPoints && spawner->_levelFeature != nullptr) spawner->_levelFeature->Add(1);
    if (engine::Object* arrived = iconHandle.Get(); arrived != nullptr && spawner->DestroyOnEnd)
      spawner->world().Destroy(*arrived);
  });
}

// Spawn is overloaded, so the cast at the end selects the version taking only a count; that one
// can be called by name and adds points.
void UICollectiblesSpawner::Describe(engine::Schema<UICollectiblesSpawner>& spawner) {
  spawner.Base<engine::Component>()
      .Field("SpawnObject", &UICollectiblesSpawner::SpawnObject)
      .Field("StartPoint", &UICollectiblesSpawner::StartPoint)
      .Field("EndPoint", &UICollectiblesSpawner::EndPoint)
      .Field("OnStart", &UICollectiblesSpawner::OnStart)
      .Field("OnEnd", &UICollectiblesSpawner::OnEnd)
      .Field("moveFromCenter", &UICollectiblesSpawner::moveFromCenter)
      .Field("scaleONTween", &UICollectiblesSpawner::scaleONTween)
      .Field("scaleOFFTween", &UICollectiblesSpawner::scaleOFFTween)
      .Field("jumpTween", &UICollectiblesSpawner::jumpTween)
      .Field("DestroyOnEnd", &UICollectiblesSpawner::DestroyOnEnd)
      .Field("RandomizeStartPositionValue", &UICollectiblesSpawner::RandomizeStartPositionValue)
      .Service(&UICollectiblesSpawner::_levelFeature)
      .Operation("Spawn", static_cast<void (UICollectiblesSpawner::*)(int)>(&UICollectiblesSpawner::Spawn));
}

}  // namespace game
