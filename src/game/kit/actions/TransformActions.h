/*
 * Offers event lists operations with the axis fixed in the name, since such a call passes at most
 * one value. Each public method forwards to a private helper with axis 0, 1 or 2 for X, Y or Z.
 * The class holds no data of its own: all state is in the object's transform, so calls take effect
 * in the order they are made.
 */
#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Moves, turns and scales its own object one axis at a time, for event lists to call.
/// Rotations are read as Euler degrees in [0, 360), one axis replaced, and written back.
class TransformActions : public engine::Component {
 public:
  // Moves along the world axes, whichever way the object is turned.
  void Pos_MoveX(float value) { MoveWorld(0, value); }
  void Pos_MoveY(float value) { MoveWorld(1, value); }
  void Pos_MoveZ(float value) { MoveWorld(2, value); }
  void Pos_SetX(float value) { SetWorld(0, value); }
  void Pos_SetY(float value) { SetWorld(1, value); }
  void Pos_SetZ(float value) { SetWorld(2, value); }
  // Measured from the parent, unlike the world setters above.
  void Pos_SetLocalX(float value) { SetLocal(0, value); }
  void Pos_SetLocalY(float value) { SetLocal(1, value); }
  void Pos_SetLocalZ(float value) { SetLocal(2, value); }
  void Rot_SetX(float value) { SetWorldAngle(0, value); }
  void Rot_SetY(float value) { SetWorldAngle(1, value); }
  void Rot_SetZ(float value) { SetWorldAngle(2, value); }
  void Rot_SetLocalX(float value) { SetLocalAngle(0, value); }
  void Rot_SetLocalY(float value) { SetLocalAngle(1, value); }
  void Rot_SetLocalZ(float value) { SetLocalAngle(2, value); }
  // Replaces only this local angle with a fresh draw; the current one plays no part.
  void Rot_Random_X() { SetLocalAngle(0, RandomAngle()); }
  void Rot_Random_Y() { SetLocalAngle(1, RandomAngle()); }
  void Rot_Random_Z() { SetLocalAngle(2, RandomAngle()); }
  void Scale_SetLocalX(float value) { SetScale(0, value); }
  void Scale_SetLocalY(float value) { SetScale(1, value); }
  void Scale_SetLocalZ(float value) { SetScale(2, value); }

  static void Describe(engine::Schema<TransformActions>& actions);

 private:
  // In all these helpers axis indexes the vector directly and is not checked, so it must be 0, 1
  // or 2.
  void MoveWorld(int axis, float value);
  void SetWorld(int axis, float value);
  void SetLocal(int axis, float value);
  void SetWorldAngle(int axis, float value);
  void SetLocalAngle(int axis, float value);
  void SetScale(int axis, float value);
  float RandomAngle();
};

}  // namespace game
