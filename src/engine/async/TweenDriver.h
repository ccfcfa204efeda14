#pragma once

#include <cmath>
#include <functional>
#include <variant>

#include "engine/core/Maths.h"
#include "engine/core/Numbers.h"

namespace engine {

/// A value a tween may be told to start from; the tween converts it to its own kind.
using TweenValue = std::variant<float, double, int, Vec2, Vec3, Vec4, Quat>;

/// What a tween moves. `Begin` reads the start when the tween first plays (after its delay);
/// `Apply` writes the value for one point of the curve: `eased` is the eased progress and
/// `linear` the plain one, both 0 at the start and 1 at the end. Made once per tween.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() {}
  virtual void Apply(float eased, float linear) = 0;
  /// Starts from `value` (or the current value plus it) and goes to the current value.
  /// Returns false when this kind of tween cannot start from a given value.
  virtual bool SetFrom(const TweenValue& /*value*/, bool /*relative*/) { return false; }
  /// Makes the end an offset from the start. Returns false when that means nothing here.
  virtual bool SetRelative(bool /*relative*/) { return false; }
  /// How far the value travels, once `Begin` has run (for tweens whose speed is given).
  virtual float Distance() const { return 0; }
  /// A looping tween starts its curve again from the beginning (or, playing backwards, the end).
  virtual void LoopRestarted(bool /*fromEnd*/) {}
};

namespace detail {

template <typename T>
bool ConvertTweenValue(const TweenValue& value, T& out) {
  if (const T* same = std::get_if<T>(&value)) {
    out = *same;
    return true;
  }
  if constexpr (std::is_same_v<T, float>) {
    if (const double* number = std::get_if<double>(&value)) out = static_cast<float>(*number);
    if (const int* number = std::get_if<int>(&value)) out = static_cast<float>(*number);
    return std::holds_alternative<double>(value) || std::holds_alternative<int>(value);
  } else if constexpr (std::is_same_v<T, int>) {
    if (const float* number = std::get_if<float>(&value)) out = SaturatingCast<int>(std::round(*number));
    if (const double* number = std::get_if<double>(&value)) out = SaturatingCast<int>(std::round(*number));
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
  } else if constexpr (std::is_same_v<T, Quat>) {
    // Rotations are authored as Euler angles in degrees.
    if (const Vec3* euler = std::get_if<Vec3>(&value)) {
      out = QuatFromEuler(*euler);
      return true;
    }
    return false;
  } else {
    return false;
  }
}

template <typename T>
T LerpTweenValue(const T& start, const T& end, float t) {
  if constexpr (std::is_same_v<T, Quat>) {
    return glm::slerp(start, end, t);  // takes the shorter way round
  } else if constexpr (std::is_same_v<T, int>) {
    double change = static_cast<double>(end) - static_cast<double>(start);
    return SaturatingCast<int>(static_cast<double>(start) + RoundHalfAwayFromZero(change * t));
  } else {
    return start + (end - start) * t;
  }
}

template <typename T>
float TweenDistance(const T& start, const T& end) {
  if constexpr (std::is_same_v<T, Quat>) {
    return glm::degrees(glm::angle(glm::inverse(start) * end));
  } else if constexpr (std::is_same_v<T, int>) {
    return static_cast<float>(std::abs(static_cast<double>(end) - static_cast<double>(start)));
  } else if constexpr (std::is_same_v<T, float>) {
    return std::abs(end - start);
  } else {
    return glm::length(end - start);
  }
}

}  // namespace detail

/// Moves one value of type T from its current value (read by `get`) to a target through `set`.
/// Serves positions, scales, rotations, numbers and colours alike.
template <typename T>
class ValueDriver : public TweenDriver {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueDriver(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Begin() override {
    if (fromGiven_) return;
    start_ = get_();
    if constexpr (std::is_same_v<T, Quat>) {
      end_ = relative_ ? start_ * to_ : to_;
    } else {
      end_ = relative_ ? start_ + to_ : to_;
    }
  }
  void Apply(float eased, float /*linear*/) override {
    if (eased == 0) {
      set_(start_);
    } else if (eased == 1) {
      set_(end_);
    } else {
      set_(detail::LerpTweenValue(start_, end_, eased));
    }
  }
  bool SetFrom(const TweenValue& value, bool relative) override {
    T from{};
    if (!detail::ConvertTweenValue(value, from)) return false;
    end_ = get_();
    if constexpr (std::is_same_v<T, Quat>) {
      start_ = relative ? end_ * from : from;
    } else {
      start_ = relative ? end_ + from : from;
    }
    fromGiven_ = true;
    set_(start_);
    return true;
  }
  bool SetRelative(bool relative) override {
    relative_ = relative;
    return true;
  }
  float Distance() const override { return detail::TweenDistance(start_, end_); }

 protected:
  Getter get_;
  Setter set_;
  T to_;
  T start_{};
  T end_{};
  bool fromGiven_ = false;
  bool relative_ = false;
};

}  // namespace engine
