/*
 * Samples keyframed bone motion and works out which timed events a stretch of playback crosses.
 * Bone channels hold offsets from a rest pose, and Segment picks the key pair and blend factor for
 * translation, rotation and scale alike. The clip keeps its events sorted by time and maps elapsed
 * playback time, which may span many loops, to a position within its length.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finds the keys around `time` and the eased fraction between them; false when there are none.
template <typename Value>
bool Segment(const std::vector<Keyframe<Value>>& keys, float time, Interpolation mode, size_t& a, size_t& b,
             float& t) {
  // Keys must be in ascending time order. Times outside the range hold the first or last key, with
  // a and b equal so that blending changes nothing.
  if (keys.empty()) return false;
  if (time <= keys.front().time || keys.size() == 1) {
    a = b = 0;
    t = 0.0f;
    return true;
  }
  if (time >= keys.back().time) {
    a = b = keys.size() - 1;
    t = 0.0f;
    return true;
  }
  // The first key strictly later than `time` ends the segment. With keys at 0, 1 and 3, time 1.5
  // gives a = 1, b = 2 and t = 0.25, which Smooth eases to about 0.156.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float value, const Keyframe<Value>& key) { return value < key.time; });
  b = static_cast<size_t>(next - keys.begin());
  a = b - 1;
  const float span = keys[b].time - keys[a].time;
  t = span > 0.0f ? (time - keys[a].time) / span : 1.0f;
  switch (mode) {
    case Interpolation::Step:
      t = 0.0f;
      break;
    case Interpolation::Linear:
      break;
    case Interpolation::Smooth:
      t = t * t * (3.0f - 2.0f * t);
      break;
  }
  return true;
}

glm::vec3 SampleVector(const std::vector<Keyframe<glm::vec3>>& keys, float time, Interpolation mode,
                       glm::vec3 fallback) {
  size_t a = 0, b = 0;
  float t = 0.0f;
  if (!Segment(keys, time, mode, a, b, t)) return fallback;
  return glm::mix(keys[a].value, keys[b].value, t);
}

}  // namespace

BoneTransform BoneChannel::Sample(float time, const BoneTransform& rest) const {
  BoneTransform out = rest;
  // Keys are relative to the rest pose: translation adds, scale multiplies and rotation is applied
  // before the rest rotation. The fallbacks 0 and 1 are neutral, so a channel without keys leaves
  // the rest pose as it is.
  out.translation = rest.translation + SampleVector(positions, time, interpolation, glm::vec3(0.0f));
  out.scale = rest.scale * SampleVector(scales, time, interpolation, glm::vec3(1.0f));
  size_t a = 0, b = 0;
  float t = 0.0f;
  if (Segment(rotations, time, interpolation, a, b, t)) {
    out.rotation = glm::normalize(rest.rotation * SlerpShortest(rotations[a].value, rotations[b].value, t));
  }
  return out;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0.0f ? length : 0.0f), loop_(loop) {}

BoneChannel& AnimationClip::Channel(std::string_view bone) {
  for (BoneChannel& channel : channels_) {
    if (channel.bone == bone) return channel;
  }
  channels_.push_back(BoneChannel{std::string(bone)});
  return channels_.back();
}

const BoneChannel* AnimationClip::FindChannel(std::string_view bone) const {
  for (const BoneChannel& channel : channels_) {
    if (channel.bone == bone) return &channel;
  }
  return nullptr;
}

bool AnimationClip::AddEvent(float time, std::string handler) {
  // Clamping precedes the duplicate check: in a clip of length 2, the same handler at 5 and at 2
  // is one event, and the second call returns false.
  time = std::isfinite(time) ? std::clamp(time, 0.0f, length_) : 0.0f;
  for (const ClipEvent& event : events_) {
    if (event.time == time && event.handler == handler) return false;
  }
  // Inserting after equal times keeps simultaneous events in the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float value, const ClipEvent& event) { return value < event.time; });
  events_.insert(at, ClipEvent{time, std::move(handler)});
  return true;
}

// With length 2, an elapsed 5 maps to 1 when looping and stays at 2 otherwise. The first check
// also keeps a zero length away from fmod.
float AnimationClip::LocalTime(double elapsed) const {
  if (length_ <= 0.0f || elapsed <= 0.0) return 0.0f;
  if (!loop_) return elapsed >= length_ ? length_ : static_cast<float>(elapsed);
  const double wrapped = std::fmod(elapsed, static_cast<double>(length_));
  return static_cast<float>(wrapped);
}

// The range excludes `from` unless includeStart is set and includes `to`, so back-to-back ranges
// do not report a boundary event twice. The pointers appended to `out` refer to the clip's own
// events and must not outlive it.
void AnimationClip::EventsBetween(double from, double to, bool includeStart,
                                  std::vector<const ClipEvent*>& out) const {
  if (events_.empty() || to < from || (to == from && !includeStart)) return;
  const double length = length_;
  if (!loop_ || length <= 0.0) {
    for (const ClipEvent& event : events_) {
      const double at = event.time;
      if ((at > from || (includeStart && at == from)) && at <= to) out.push_back(&event);
    }
    return;
  }
  // Pass n's end event and pass n+1's start event share a position; both fire, end first.
  // Every event of an earlier pass lies at or before `from`, so the search starts at its pass.
  const double firstPass = std::max(0.0, std::floor(from / length));
  // A very long step covers at most kMaxPassesPerStep passes, earliest first; events of later
  // passes are dropped.
  const double lastPass = std::min(std::floor(to / length), firstPass + (kMaxPassesPerStep - 1));
  for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
    for (const ClipEvent& event : events_) {
      const double at = pass * length + event.time;
      if ((at > from || (includeStart && at == from)) && at <= to) out.push_back(&event);
    }
  }
}

}  // namespace engine
