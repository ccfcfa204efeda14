/*
 * Builds tweens by pairing a target with a driver and handing both to the Tweens system of the
 * target's world, which returns the handle. Plain blends from one value to another share
 * ValueDriver through a getter and a setter; turns by an amount, look-ats, jumps, hops and punches
 * have drivers of their own. Constructing a driver reads nothing from the target: the start is
 * taken in Begin, so a delayed tween sets out from where its target is by then. Drivers keep raw
 * references to the transform, so each tween is also registered with its target.
 */
#include "engine/async/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/async/Tweens.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Looks up the tween system by the target's runtime type: objects and components give their world
// directly, a transform gives it through its object. Tweens therefore live in the world of the
// thing they move.
Tweens& TweensOf(Thing& thing) {
  World* world = nullptr;
  if (auto* object = dynamic_cast<Object*>(&thing)) {
    world = &object->world();
  } else if (auto* transform = dynamic_cast<Transform*>(&thing)) {
    world = &transform->object().world();
  } else if (auto* component = dynamic_cast<Component*>(&thing)) {
    world = &component->world();
  }
  return world->GetSystem<Tweens>();
}

// Wraps a getter and a setter in a ValueDriver bound to `target`. Callers name T explicitly
// because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
TweenHandle MakeValue(Thing& target, std::function<T()> get, std::function<void(const T&)> set, T to,
                      float seconds) {
  return TweensOf(target).Add(Handle<Thing>(&target),
                              std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to), seconds);
}

/// One axis of a position or scale, leaving the other two as they are when each frame writes it.
TweenHandle MakeAxis(Transform& transform, int axis, float to, float seconds, Vec3 (Transform::*read)() const,
                     void (Transform::*write)(Vec3)) {
  // The lambdas outlive this call, so they copy the pointer and the member function pointers
  // instead of capturing the parameters by reference.
  Transform* at = &transform;
  return MakeValue<float>(
      transform, [at, read, axis] { return (at->*read)()[axis]; },
      [at, read, write, axis](const float& value) {
        // The whole vector is read again at each write, not remembered from the start, so MoveX
        // and MoveY can run on one transform together without undoing each other.
        Vec3 current = (at->*read)();
        current[axis] = value;
        (at->*write)(current);
      },
      to, seconds);
}

// Height of a repeating parabola, 0 at each whole number and 1 halfway between: 0.25 gives 4 *
// 0.25 * 0.75 = 0.75, 0.5 gives 1, and 1.5 gives 1 again. Scaling the progress by a count yields
// that many equal arcs.
float Arc(float progress) {
  float s = progress - std::floor(progress);
  return 4 * s * (1 - s);
}

/// Turns by an amount in steps, each frame adding only the change since the last one.
class RotateByDriver final : public TweenDriver {
 public:
  RotateByDriver(Transform& transform, Vec3 degrees, bool local)
      : transform_(transform), by_(degrees), local_(local) {}
  void Apply(float eased, float /*linear*/) override {
    // At the end the exact amount is used, so the steps of a loop add up to `by_` without a
    // rounding remainder in the angles.
    Vec3 now = eased == 1 ? by_ : by_ * eased;
    // Working in angle differences keeps whole turns: for 360 degrees about one axis, going from
    // 0.25 to 0.5 gives 180 - 90 = a step of 90. When an ease overshoots and comes back, the step
    // is simply negative.
    Quat step = QuatFromEuler(now - applied_);
    applied_ = now;
    // Multiplying the step on the right turns about the transform's own axes, on the left about
    // the world's. Normalizing stops rounding errors from building up over many frames.
    if (local_) {
      transform_.SetLocalRotation(glm::normalize(transform_.localRotation() * step));
    } else {
      transform_.SetRotation(glm::normalize(step * transform_.rotation()));
    }
  }
  // Length of the angle vector in degrees, so a full turn about one axis counts as 360 for a
  // speed-based tween, not as 0.
  float Distance() const override { return glm::length(by_); }
  // Moves the bookkeeping to the end the curve restarts from without turning anything. Otherwise
  // the first step of a new loop would be -by_ and take back the turn just made; this way each
  // restarted loop adds another.
  void LoopRestarted(bool fromEnd) override { applied_ = fromEnd ? by_ : Vec3(0); }

 private:
  Transform& transform_;
  Vec3 by_;
  // The part of `by_` already turned in the current loop, in degrees.
  Vec3 applied_{0};
  bool local_;
};

// A rotation tween whose end is worked out when it begins, from where the transform stands then.
// The point is not followed afterwards, even if the transform moves during the tween.
class LookAtDriver final : public ValueDriver<Quat> {
 public:
  // The identity rotation only fills the base class's target until Begin replaces it.
  LookAtDriver(Transform& transform, Vec3 point, Vec3 up)
      : ValueDriver<Quat>([at = &transform] { return at->rotation(); },
                          [at = &transform](const Quat& rotation) { at->SetRotation(rotation); },
                          Quat(1, 0, 0, 0)),
        transform_(transform),
        point_(point),
        up_(up) {}
  void Begin() override {
    // Must come before the base Begin, which copies `to_` into the end of the blend.
    to_ = LookRotation(point_ - transform_.position(), up_);
    ValueDriver<Quat>::Begin();
  }
  // The end is computed from a point, so an offset has no meaning; refusing leaves the base's
  // `relative_` false.
  bool SetRelative(bool /*relative*/) override { return false; }

 private:
  Transform& transform_;
  Vec3 point_;
  Vec3 up_;
};

// Adds arcs on the y axis to a straight move. The easing shapes the travel along the line, while
// the arcs follow linear progress, so all jumps take equal time whatever the ease.
class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(Transform& transform, Vec3 to, float height, int jumps, bool local)
      : transform_(transform), to_(to), height_(height), jumps_(std::max(jumps, 1)), local_(local) {}
  void Begin() override {
    start_ = Read();
    // `to_` is kept as given and the result goes into `end_`, so running Begin again does not add
    // the offset twice.
    end_ = relative_ ? start_ + to_ : to_;
  }
  void Apply(float eased, float linear) override {
    Vec3 position = eased == 1 ? end_ : start_ + (end_ - start_) * eased;
    // With 2 jumps, progress 0.25 gives Arc(0.5) = 1, the full height, and 0.5 gives Arc(1) = 0,
    // touching the straight line between the jumps.
    if (linear < 1) position.y += height_ * Arc(linear * static_cast<float>(jumps_));
    local_ ? transform_.SetLocalPosition(position) : transform_.SetPosition(position);
  }
  bool SetRelative(bool relative) override {
    relative_ = relative;
    return true;
  }
  // The straight distance only; the arcs are not counted. Valid once Begin has set both ends.
  float Distance() const override { return glm::length(end_ - start_); }

 private:
  Vec3 Read() const { return local_ ? transform_.localPosition() : transform_.position(); }
  Transform& transform_;
  Vec3 to_;
  Vec3 start_{0};
  Vec3 end_{0};
  float height_;
  int jumps_;
  bool local_;
  bool relative_ = false;
};

// Writes only the local height and ignores the easing, so the curve chosen for the tween does not
// change a hop.
class HopDriver final : public TweenDriver {
 public:
  HopDriver(Transform& transform, float height, int hops)
      : transform_(transform), height_(height), hops_(std::max(hops, 1)) {}
  void Begin() override { ground_ = transform_.localPosition().y; }
  void Apply(float /*eased*/, float linear) override {
    // Read afresh each time so that x and z keep whatever another tween or script gave them; y is
    // always rebuilt from `ground_`.
    Vec3 position = transform_.localPosition();
    position.y =
        linear > 0 && linear < 1 ? ground_ + height_ * Arc(linear * static_cast<float>(hops_)) : ground_;
    transform_.SetLocalPosition(position);
  }

 private:
  Transform& transform_;
  float height_;
  int hops_;
  float ground_ = 0;
};

/// A swing out and back that dies away, ending exactly where it began.
class PunchDriver final : public TweenDriver {
 public:
  // At least one swing is made. An elasticity of 0 removes the swings back, and 1 makes them as
  // strong as the swings out, apart from the fading.
  PunchDriver(Transform& transform, Vec3 punch, int vibrato, float elasticity, bool scale)
      : transform_(transform),
        punch_(punch),
        swings_(static_cast<float>(std::max(vibrato, 1))),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)),
        scale_(scale) {}
  // The whole vector is remembered and every write is built on it, so other changes to the same
  // position or scale are overwritten while the punch runs.
  void Begin() override { start_ = scale_ ? transform_.localScale() : transform_.localPosition(); }
  void Apply(float /*eased*/, float linear) override {
    Vec3 value = start_;
    if (linear > 0 && linear < 1) {
      // Each swing is half a sine wave: odd ones go out along `punch_`, even ones go back.
      float wave = std::sin(linear * swings_ * std::numbers::pi_v<float>);
      if (wave < 0) wave *= elasticity_;
      // The factor 1 - linear fades the swings. With 6 swings and elasticity 0.5, progress 0.25
      // gives sin(1.5 pi) = -1, halved to -0.5, times 0.75 = -0.375 of the punch.
      value = start_ + punch_ * (wave * (1 - linear));
    }
    scale_ ? transform_.SetLocalScale(value) : transform_.SetLocalPosition(value);
  }

 private:
  Transform& transform_;
  Vec3 punch_;
  Vec3 start_{0};
  float swings_;
  float elasticity_;
  bool scale_;
};

}  // namespace

TweenHandle Tween::Move(Transform& transform, Vec3 to, float seconds) {
  Transform* at = &transform;
  return MakeValue<Vec3>(
      transform, [at] { return at->position(); }, [at](const Vec3& value) { at->SetPosition(value); }, to,
      seconds);
}

TweenHandle Tween::MoveX(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 0, to, seconds, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tween::MoveY(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 1, to, seconds, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tween::MoveZ(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 2, to, seconds, &Transform::position, &Transform::SetPosition);
}

TweenHandle Tween::LocalMove(Transform& transform, Vec3 to, float seconds) {
  Transform* at = &transform;
  return MakeValue<Vec3>(
      transform, [at] { return at->localPosition(); },
      [at](const Vec3& value) { at->SetLocalPosition(value); }, to, seconds);
}

TweenHandle Tween::LocalMoveX(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 0, to, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tween::LocalMoveY(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 1, to, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tween::LocalMoveZ(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 2, to, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}

// Going through a quaternion drops whole turns: from no rotation, 270 degrees about one axis
// becomes 90 the other way, and 360 does not move. RotateBy keeps them.
TweenHandle Tween::RotateTo(Transform& transform, Vec3 degrees, float seconds) {
  return RotateTo(transform, QuatFromEuler(degrees), seconds);
}

TweenHandle Tween::RotateTo(Transform& transform, Quat rotation, float seconds) {
  Transform* at = &transform;
  return MakeValue<Quat>(
      transform, [at] { return at->rotation(); }, [at](const Quat& value) { at->SetRotation(value); },
      rotation, seconds);
}

TweenHandle Tween::LocalRotateTo(Transform& transform, Vec3 degrees, float seconds) {
  Transform* at = &transform;
  return MakeValue<Quat>(
      transform, [at] { return at->localRotation(); },
      [at](const Quat& value) { at->SetLocalRotation(value); }, QuatFromEuler(degrees), seconds);
}

TweenHandle Tween::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
  return TweensOf(transform).Add(&transform, std::make_unique<RotateByDriver>(transform, degrees, false),
                                 seconds);
}

TweenHandle Tween::LocalRotateBy(Transform& transform, Vec3 degrees, float seconds) {
  return TweensOf(transform).Add(&transform, std::make_unique<RotateByDriver>(transform, degrees, true),
                                 seconds);
}

TweenHandle Tween::LookAt(Transform& transform, Vec3 point, float seconds, Vec3 up) {
  return TweensOf(transform).Add(&transform, std::make_unique<LookAtDriver>(transform, point, up), seconds);
}

TweenHandle Tween::ScaleTo(Transform& transform, Vec3 to, float seconds) {
  Transform* at = &transform;
  return MakeValue<Vec3>(
      transform, [at] { return at->localScale(); }, [at](const Vec3& value) { at->SetLocalScale(value); }, to,
      seconds);
}

TweenHandle Tween::ScaleTo(Transform& transform, float to, float seconds) {
  return ScaleTo(transform, Vec3(to), seconds);
}

TweenHandle Tween::ScaleX(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 0, to, seconds, &Transform::localScale, &Transform::SetLocalScale);
}
TweenHandle Tween::ScaleY(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 1, to, seconds, &Transform::localScale, &Transform::SetLocalScale);
}
TweenHandle Tween::ScaleZ(Transform& transform, float to, float seconds) {
  return MakeAxis(transform, 2, to, seconds, &Transform::localScale, &Transform::SetLocalScale);
}

TweenHandle Tween::Jump(Transform& transform, Vec3 to, float height, int jumps, float seconds) {
  return TweensOf(transform).Add(&transform,
                                 std::make_unique<JumpDriver>(transform, to, height, jumps, false), seconds);
}

TweenHandle Tween::LocalJump(Transform& transform, Vec3 to, float height, int jumps, float seconds) {
  return TweensOf(transform).Add(&transform, std::make_unique<JumpDriver>(transform, to, height, jumps, true),
                                 seconds);
}

TweenHandle Tween::Hop(Transform& transform, float height, int hops, float seconds) {
  return TweensOf(transform).Add(&transform, std::make_unique<HopDriver>(transform, height, hops), seconds);
}

TweenHandle Tween::PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato,
                              float elasticity) {
  return TweensOf(transform).Add(
      &transform, std::make_unique<PunchDriver>(transform, punch, vibrato, elasticity, true), seconds);
}

// Works on the local position, so the punch is in the parent's space.
TweenHandle Tween::PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato,
                                 float elasticity) {
  return TweensOf(transform).Add(
      &transform, std::make_unique<PunchDriver>(transform, punch, vibrato, elasticity, false), seconds);
}

TweenHandle Tween::Float(Thing& target, std::function<float()> get, std::function<void(float)> set, float to,
                         float seconds) {
  return MakeValue<float>(
      target, std::move(get), [set = std::move(set)](const float& value) { set(value); }, to, seconds);
}

// The getter always returns `from`, so Begin starts there whatever the real value is. If the tween
// is made relative, `to` is added to `from`: 2 and 3 end at 5.
TweenHandle Tween::Float(Thing& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Float(
      target, [from] { return from; }, std::move(set), to, seconds);
}

TweenHandle Tween::Count(Thing& target, std::function<int()> get, std::function<void(int)> set, int to,
                         float seconds) {
  return MakeValue<int>(
      target, std::move(get), [set = std::move(set)](const int& value) { set(value); }, to, seconds);
}

// Blends each channel linearly on its own.
TweenHandle Tween::Colour(Thing& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                          float seconds) {
  return MakeValue<Color>(
      target, std::move(get), [set = std::move(set)](const Color& value) { set(value); }, to, seconds);
}

Sequence Tween::NewSequence(Thing& owner) { return TweensOf(owner).NewSequence(Handle<Thing>(&owner)); }

// The target must be the Thing the tween was made with. The transform tweens above are registered
// with the transform, not with its object, so pass the transform to name them; the same holds for
// Complete and CountOf.
size_t Tween::Kill(Thing& target, bool complete) {
  return TweensOf(target).Kill(Handle<Thing>(&target), complete);
}

size_t Tween::Complete(Thing& target) { return TweensOf(target).Complete(Handle<Thing>(&target)); }

size_t Tween::CountOf(Thing& target) { return TweensOf(target).CountOf(Handle<Thing>(&target)); }

}  // namespace engine
