#include "game/shelter/points/Point.h"

#include "engine/camera/SceneCamera.h"
#include "engine/scene/World.h"

namespace game {

void Point::OnCreated() {
  if (target.IsEmpty()) target = &transform();
}

void Point::SetBusy() {
  isFree = false;
  OnBusy.Raise(this);
}

void Point::SetBusy(engine::Object* occupant) {
  OcupitedBy = occupant;
  SetBusy();
}

void Point::SetFree() {
  isFree = true;
  OnFree.Raise(this);
}

void Point::SetActivated() {
  isInactive = false;
  OnActivated.Raise(this);
}

void Point::SetDisactivated() {
  isInactive = true;
  OnDisactivated.Raise(this);
}

bool Point::isInCamera() const {
  engine::SceneCamera* camera = engine::SceneCamera::Main(world());
  if (camera == nullptr) return false;
  // A screen of one by one pixel gives the viewport position.
  auto viewport = camera->WorldToScreen(transform().position(), {1, 1});
  return viewport.has_value() && viewport->x >= 0 && viewport->x <= 1 && viewport->y >= 0 &&
         viewport->y <= 1 && viewport->z > 0;
}

void Point::Describe(engine::Schema<Point>& point) {
  point.Base<engine::Component>()
      .Field("target", &Point::target)
      .Field("isFree", &Point::isFree)
      .Field("isInactive", &Point::isInactive)
      .Field("OcupitedBy", &Point::OcupitedBy)
      .Operation("SetBusy", static_cast<void (Point::*)()>(&Point::SetBusy))
      .Operation("SetBusy", static_cast<void (Point::*)(engine::Object*)>(&Point::SetBusy))
      .Operation("SetFree", &Point::SetFree)
      .Operation("SetActivated", &Point::SetActivated)
      .Operation("SetDisactivated", &Point::SetDisactivated)
      .Operation("isInCamera", &Point::isInCamera);
}

}  // namespace game
