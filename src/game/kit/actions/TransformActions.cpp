/*
 * Edits one component of the object's position, rotation or scale by reading the whole vector,
 * changing the indexed entry and writing the vector back. The other two components are therefore
 * written again with the values just read. World and local helpers differ only in which pair of
 * transform accessors they use, and Describe exposes the per-axis wrappers, not these helpers, to
 * event lists.
 */
#include "game/kit/actions/TransformActions.h"

#include "engine/scene/World.h"

namespace game {

// Adds to the current value, so repeated calls build up: from x = 2, a value of 3 gives 5, then 8,
// where SetWorld would give 3 both times.
void TransformActions::MoveWorld(int axis, float value) {
  engine::Vec3 position = transform().position();
  position[axis] += value;
  transform().SetPosition(position);
}

void TransformActions::SetWorld(int axis, float value) {
  engine::Vec3 position = transform().position();
  position[axis] = value;
  transform().SetPosition(position);
}

void TransformActions::SetLocal(int axis, float value) {
  engine::Vec3 position = transform().localPosition();
  position[axis] = value;
  transform().SetLocalPosition(position);
}

// One rotation can be written as several Euler triples, so the two angles kept here are those the
// transform reports now, which may not be the numbers set earlier.
void TransformActions::SetWorldAngle(int axis, float value) {
  engine::Vec3 angles = transform().eulerAngles();
  angles[axis] = value;
  transform().SetEulerAngles(angles);
}

void TransformActions::SetLocalAngle(int axis, float value) {
  engine::Vec3 angles = transform().localEulerAngles();
  angles[axis] = value;
  transform().SetLocalEulerAngles(angles);
}

// Replaces the component instead of multiplying it: 2 on an axis already at 2 stays 2.
void TransformActions::SetScale(int axis, float value) {
  engine::Vec3 scale = transform().localScale();
  scale[axis] = value;
  transform().SetLocalScale(scale);
}

float TransformActions::RandomAngle() { return world().random.Range(-180.0f, 180.0f); }

void TransformActions::Describe(engine::Schema<TransformActions>& actions) {
  using T = TransformActions;
  actions.Base<engine::Component>()
      .Operation("Pos_MoveX", &T::Pos_MoveX)
      .Operation("Pos_MoveY", &T::Pos_MoveY)
      .Operation("Pos_MoveZ", &T::Pos_MoveZ)
      .Operation("Pos_SetX", &T::Pos_SetX)
      .Operation("Pos_SetY", &T::Pos_SetY)
      .Operation("Pos_SetZ", &T::Pos_SetZ)
      .Operation("Pos_SetLocalX", &T::Pos_SetLocalX)
      .Operation("Pos_SetLocalY", &T::Pos_SetLocalY)
      .Operation("Pos_SetLocalZ", &T::Pos_SetLocalZ)
      .Operation("Rot_SetX", &T::Rot_SetX)
      .Operation("Rot_SetY", &T::Rot_SetY)
      .Operation("Rot_SetZ", &T::Rot_SetZ)
      .Operation("Rot_SetLocalX", &T::Rot_SetLocalX)
      .Operation("Rot_SetLocalY", &T::Rot_SetLocalY)
      .Operation("Rot_SetLocalZ", &T::Rot_SetLocalZ)
      .Operation("Rot_Random_X", &T::Rot_Random_X)
      .Operation("Rot_Random_Y", &T::Rot_Random_Y)
      .Operation("Rot_Random_Z", &T::Rot_Random_Z)
      .Operation("Scale_SetLocalX", &T::Scale_SetLocalX)
      .Operation("Scale_SetLocalY", &T::Scale_SetLocalY)
      .Operation("Scale_SetLocalZ", &T::Scale_SetLocalZ);
}

}  // namespace game
