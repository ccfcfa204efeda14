#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BoneTransform.h"

namespace engine {

/// How a channel moves between two keys: held, straight, or eased in and out of each key.
enum class Interpolation { Step, Linear, Smooth };

template <typename Value>
struct Keyframe {
  float time = 0.0f;
  Value value;
};

/// The keys of one bone. Values are offsets from the bone's rest transform (added translation,
/// rotation applied after the rest rotation, multiplied scale), so one clip suits tall and
/// short characters alike. A bone with no keys of a kind keeps its rest value for that kind.
struct BoneChannel {
  std::string bone;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe<glm::vec3>> positions;
  std::vector<Keyframe<glm::quat>> rotations;
  std::vector<Keyframe<glm::vec3>> scales;

  /// The bone's transform at `time` (seconds inside the clip) given its rest transform.
  BoneTransform Sample(float time, const BoneTransform& rest) const;
};

/// A moment in a clip at which the game is told something happened, such as a footstep.
struct ClipEvent {
  float time = 0.0f;
  std::string handler;
};

/// A named, keyframed motion shared by every character that plays it. Playback state lives in
/// the player (AnimatorInstance); the clip itself only answers "what is the pose at t" and
/// "which events lie on this stretch of the playhead".
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loop_; }

  /// The channel for `bone`, made on first use.
  BoneChannel& Channel(std::string_view bone);
  const BoneChannel* FindChannel(std::string_view bone) const;
  const std::vector<BoneChannel>& Channels() const { return channels_; }

  /// Adds an event unless the same handler is already at the same time; returns whether it was
  /// added. Events are kept in time order. Times are clamped into the clip.
  bool AddEvent(float time, std::string handler);
  const std::vector<ClipEvent>& Events() const { return events_; }

  /// Clip-local time for a playhead that has run `elapsed` seconds: wrapped for a looping
  /// clip, held at the end otherwise.
  float LocalTime(double elapsed) const;

  /// Appends the events the playhead passes when it moves from `from` to `to` seconds of
  /// unwrapped playing time (for a looping clip, pass n spans n*length to (n+1)*length). An
  /// event fires when its position p satisfies from < p <= to, or p == from when
  /// `includeStart` is set, which a player does on the first step of a fresh playback. Thus an
  /// event at 0 and one at the very end each fire once per pass, even when one step covers
  /// several passes (at most kMaxPassesPerStep of them are reported).
  void EventsBetween(double from, double to, bool includeStart, std::vector<const ClipEvent*>& out) const;

  static constexpr int kMaxPassesPerStep = 8;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<BoneChannel> channels_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
