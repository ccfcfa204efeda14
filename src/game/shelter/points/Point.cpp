/*
 * Keeps two independent flags, held and closed, and raises a signal on each call that sets one.
 * The flag is written before its signal, so listeners read the new state; a call that changes
 * nothing still raises it.
 */
#include "game/shelter/points/Point.h"

#include "engine/camera/SceneCamera.h"
#include "engine/input/Input.h"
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
  // Stored before SetBusy raises OnBusy, so listeners can already read who holds the point. The
  // overload without an occupant leaves the old name.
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
  // The view has the screen's shape: a portrait screen sees less to the sides than it does
  // ahead, so a square would take places beside the player for places in sight.
  glm::vec2 screen = world().GetSystem<engine::Input>().screenSize();
  // Without a screen size a square of 1 by 1 stands in, so the range tests below still have an
  // area.
  if (screen.x <= 0 || screen.y <= 0) screen = {1, 1};
  auto pixel = camera->WorldToScreen(transform().position(), screen);
  return pixel.has_value() && pixel->x >= 0 && pixel->x <= screen.x && pixel->y >= 0 &&
         pixel->y <= screen.y && pixel->z > 0;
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
