/*
 * Turns the JSON text of clips and controllers into engine objects, or logs one message and gives
 * back null. Small typed readers check each value and carry a path that grows on the way down, so
 * a mistake deep in a file is reported with the place it was found. They report by throwing, and
 * `Load` is the single place that catches, so a half-built object never reaches a caller.
 * Controllers need their clips to be in the library beforehand, and they pass through `Validate`
 * once the whole file has been read.
 */
#include "engine/animation/AnimationLoader.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A content mistake, carrying the path of the field at fault.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Stops the whole read at the first mistake. Being noreturn lets the value-returning functions
// below end in a call to it with no return after it.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw LoadError(path + ": " + what);
}

// Gives a reference into `object`, not a copy, so the parsed document must outlive its use. The
// object check comes first because `at` throws on other kinds of value; a list or number is thus
// reported as missing the key.
const Json& Require(const Json& object, const char* key, const std::string& path) {
  if (!object.is_object() || !object.contains(key)) Fail(path, std::string("missing \"") + key + "\"");
  return object.at(key);
}

float Number(const Json& value, const std::string& path) {
  if (!value.is_number()) Fail(path, "expected a number");
  const double number = value.get<double>();
  if (!std::isfinite(number)) Fail(path, "expected a finite number");
  return static_cast<float>(number);
}

// Falls back only when the key is absent: a key holding null or text is still an error, so a
// mistyped value is not quietly replaced by the default.
float NumberOr(const Json& object, const char* key, float fallback, const std::string& path) {
  if (!object.contains(key)) return fallback;
  return Number(object.at(key), path + "." + key);
}

std::string Text(const Json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "expected text");
  return value.get<std::string>();
}

// An absent key and an empty string give the same result, which callers read as "not set".
std::string TextOr(const Json& object, const char* key, const std::string& path) {
  if (!object.contains(key)) return {};
  return Text(object.at(key), path + "." + key);
}

bool BoolOr(const Json& object, const char* key, bool fallback, const std::string& path) {
  if (!object.contains(key)) return fallback;
  if (!object.at(key).is_boolean()) Fail(path + "." + key, "expected true or false");
  return object.at(key).get<bool>();
}

glm::vec3 Vector(const Json& value, const std::string& path) {
  if (!value.is_array() || value.size() != 3) Fail(path, "expected [x, y, z]");
  return {Number(value[0], path + "[0]"), Number(value[1], path + "[1]"), Number(value[2], path + "[2]")};
}

// Reads one kind of key for a bone. Each key's value is written as three numbers, and `convert`
// turns them into the stored type, which is how rotations share this code with positions and
// scales. `Value` can't be deduced from the arguments, so callers spell it out. An empty list is
// accepted and gives no keys, leaving the bone at rest for that kind.
template <typename Value, typename Convert>
std::vector<Keyframe<Value>> Keys(const Json& list, const std::string& path, float length, Convert convert) {
  if (!list.is_array()) Fail(path, "expected a list of [time, value] keys");
  std::vector<Keyframe<Value>> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    const Json& key = list[i];
    if (!key.is_array() || key.size() != 2) Fail(at, "expected [time, value]");
    const float time = Number(key[0], at + "[0]");
    // Both ends are allowed: with a length of 1, keys at 0 and 1 pass and one at 1.01 fails.
    if (time < 0.0f || time > length) Fail(at, "key time lies outside the clip");
    // Keeps the keys sorted with no two at the same time. Times 0, 0.5, 0.5 fail at index 2, and
    // an unsorted list is refused rather than sorted.
    if (!keys.empty() && time <= keys.back().time) Fail(at, "key times must increase");
    keys.push_back(Keyframe<Value>{time, convert(Vector(key[1], at + "[1]"))});
  }
  return keys;
}

// Linear is used when the field is absent or empty; any other unknown word is an error. Matching
// is case-sensitive, so "Linear" is refused.
Interpolation InterpolationOf(const Json& channel, const std::string& path) {
  const std::string mode = TextOr(channel, "interpolation", path);
  if (mode.empty() || mode == "linear") return Interpolation::Linear;
  if (mode == "smooth") return Interpolation::Smooth;
  if (mode == "step") return Interpolation::Step;
  Fail(path + ".interpolation", "expected step, linear or smooth, not '" + mode + "'");
}

// Builds a clip in dependency order: the name first, because later error paths start with it, then
// the length, because key and event times are checked against it. Channels and events are both
// optional, so a clip may have neither.
std::shared_ptr<AnimationClip> ReadClip(const Json& root) {
  const std::string name = Text(Require(root, "name", "clip"), "name");
  const float length = Number(Require(root, "length", name), name + ".length");
  if (length <= 0.0f) Fail(name + ".length", "must be above 0");
  auto clip = std::make_shared<AnimationClip>(name, length, BoolOr(root, "loop", false, name));
  if (root.contains("channels")) {
    const Json& channels = root.at("channels");
    if (!channels.is_object()) Fail(name + ".channels", "expected an object of bone names");
    for (const auto& [bone, description] : channels.items()) {
      const std::string at = name + ".channels." + bone;
      if (!description.is_object()) Fail(at, "expected an object");
      // The channel belongs to the clip and is filled in place. The reference points into the
      // clip's list of channels, so it should not be kept across a later `Channel` call that may
      // add to that list.
      BoneChannel& channel = clip->Channel(bone);
      channel.interpolation = InterpolationOf(description, at);
      if (description.contains("position")) {
        channel.positions = Keys<glm::vec3>(description.at("position"), at + ".position", length,
                                            [](glm::vec3 v) { return v; });
      }
      if (description.contains("rotation")) {
        // The file holds degrees while the glm quaternion constructor takes Euler angles in
        // radians, so 90 becomes about 1.571 before the conversion.
        channel.rotations =
            Keys<glm::quat>(description.at("rotation"), at + ".rotation", length,
                            [](glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); });
      }
      if (description.contains("scale")) {
        channel.scales =
            Keys<glm::vec3>(description.at("scale"), at + ".scale", length, [](glm::vec3 v) { return v; });
      }
    }
  }
  if (root.contains("events")) {
    const Json& events = root.at("events");
    if (!events.is_array()) Fail(name + ".events", "expected a list");
    for (size_t i = 0; i < events.size(); ++i) {
      const std::string at = name + ".events[" + std::to_string(i) + "]";
      const float time = Number(Require(events[i], "time", at), at + ".time");
      // `AddEvent` would clamp a stray time into the clip; refusing it here makes the mistake
      // visible instead of moving the event. A repeat of the same handler at the same time is no
      // error: `AddEvent` skips it and its result is not looked at.
      if (time < 0.0f || time > length) Fail(at + ".time", "lies outside the clip");
      clip->AddEvent(time, Text(Require(events[i], "handler", at), at + ".handler"));
    }
  }
  return clip;
}

ParameterType ParameterTypeOf(const std::string& text, const std::string& path) {
  if (text == "float") return ParameterType::Float;
  if (text == "int") return ParameterType::Int;
  if (text == "bool") return ParameterType::Bool;
  if (text == "trigger") return ParameterType::Trigger;
  Fail(path, "expected float, int, bool or trigger, not '" + text + "'");
}

// Checks only the spelling. Whether the mode suits the parameter's type is decided in `Validate`,
// when the parameter can be looked up.
ConditionMode ConditionModeOf(const std::string& text, const std::string& path) {
  static const std::pair<const char*, ConditionMode> kModes[] = {
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
      {"equals", ConditionMode::Equals},   {"notEquals", ConditionMode::NotEquals},
      {"true", ConditionMode::True},       {"false", ConditionMode::False},
      {"trigger", ConditionMode::Trigger}};
  for (const auto& [name, mode] : kModes) {
    if (text == name) return mode;
  }
  Fail(path, "unknown condition mode '" + text + "'");
}

// Resolves the name at load time, so states hold the clip itself and share its ownership. An
// unknown name fails the whole controller.
std::shared_ptr<const AnimationClip> ClipNamed(const Json& value, const std::string& path,
                                               const ClipLibrary& clips) {
  const std::string name = Text(value, path);
  std::shared_ptr<const AnimationClip> clip = clips.Find(name);
  if (clip == nullptr) Fail(path, "no clip named '" + name + "'");
  return clip;
}

// Reads a state's motion from "clip", "blend" or both; neither key is demanded here. Speed
// defaults to 1, and an empty `speedParameter` means that none is used.
AnimatorState ReadState(const Json& json, const std::string& path, const ClipLibrary& clips) {
  AnimatorState state;
  state.name = Text(Require(json, "name", path), path + ".name");
  state.speed = NumberOr(json, "speed", 1.0f, path);
  state.speedParameter = TextOr(json, "speedParameter", path);
  if (json.contains("clip")) state.clip = ClipNamed(json.at("clip"), path + ".clip", clips);
  if (json.contains("blend")) {
    const std::string at = path + ".blend";
    const Json& blend = json.at("blend");
    state.blendParameter = Text(Require(blend, "parameter", at), at + ".parameter");
    const Json& motions = Require(blend, "motions", at);
    if (!motions.is_array() || motions.empty()) Fail(at + ".motions", "expected a list of motions");
    for (size_t i = 0; i < motions.size(); ++i) {
      const std::string motionAt = at + ".motions[" + std::to_string(i) + "]";
      BlendMotion motion;
      motion.threshold = Number(Require(motions[i], "threshold", motionAt), motionAt + ".threshold");
      motion.clip = ClipNamed(Require(motions[i], "clip", motionAt), motionAt + ".clip", clips);
      state.blend.push_back(std::move(motion));
    }
    // Authors may list motions in any order: thresholds 3, 0, 1 become 0, 1, 3, the rising order
    // that `Validate` insists on. The stable sort keeps motions with equal thresholds in file
    // order.
    std::stable_sort(state.blend.begin(), state.blend.end(),
                     [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
  }
  return state;
}

// Keeps state and parameter names as plain text; `Validate` checks them against the finished layer
// and controller. An empty `from` stands for any state.
AnimatorTransition ReadTransition(const Json& json, const std::string& path) {
  AnimatorTransition transition;
  transition.from = TextOr(json, "from", path);
  transition.to = Text(Require(json, "to", path), path + ".to");
  // A negative duration is raised to 0 rather than refused.
  transition.duration = std::max(0.0f, NumberOr(json, "duration", 0.0f, path));
  // Set only when the key is present, because `Validate` asks whether there is an exit time at all
  // when a transition has no conditions.
  if (json.contains("exitTime")) transition.exitTime = Number(json.at("exitTime"), path + ".exitTime");
  transition.canTransitionToSelf = BoolOr(json, "canTransitionToSelf", false, path);
  if (json.contains("conditions")) {
    const Json& conditions = json.at("conditions");
    if (!conditions.is_array()) Fail(path + ".conditions", "expected a list");
    for (size_t i = 0; i < conditions.size(); ++i) {
      const std::string at = path + ".conditions[" + std::to_string(i) + "]";
      TransitionCondition condition;
      condition.parameter = Text(Require(conditions[i], "parameter", at), at + ".parameter");
      condition.mode = ConditionModeOf(Text(Require(conditions[i], "mode", at), at + ".mode"), at + ".mode");
      condition.threshold = NumberOr(conditions[i], "threshold", 0.0f, at);
      transition.conditions.push_back(std::move(condition));
    }
  }
  return transition;
}

// Assembles the controller from parameters, which are optional, and layers, which are required.
// Duplicate names are caught here while the lists grow, whereas references between entries wait
// for `Validate`, so a transition can name any state of its layer.
std::shared_ptr<AnimatorController> ReadController(const Json& root, const ClipLibrary& clips) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = Text(Require(root, "name", "controller"), "name");
  const std::string& name = controller->name;
  if (root.contains("parameters")) {
    const Json& parameters = root.at("parameters");
    if (!parameters.is_array()) Fail(name + ".parameters", "expected a list");
    for (size_t i = 0; i < parameters.size(); ++i) {
      const std::string at = name + ".parameters[" + std::to_string(i) + "]";
      AnimatorParameter parameter;
      parameter.name = Text(Require(parameters[i], "name", at), at + ".name");
      parameter.type = ParameterTypeOf(Text(Require(parameters[i], "type", at), at + ".type"), at + ".type");
      // Defaults are stored as floats whatever the parameter's type, so true becomes 1 and false
      // 0. Other values must be numbers, and an absent default gives 0.
      if (parameters[i].contains("default") && parameters[i].at("default").is_boolean()) {
        parameter.defaultValue = parameters[i].at("default").get<bool>() ? 1.0f : 0.0f;
      } else {
        parameter.defaultValue = NumberOr(parameters[i], "default", 0.0f, at);
      }
      // Look-ups by name stop at the first match, so a second parameter of the same name could
      // never be reached.
      if (controller->FindParameter(parameter.name) != nullptr)
        Fail(at, "'" + parameter.name + "' is listed twice");
      controller->parameters.push_back(std::move(parameter));
    }
  }
  const Json& layers = Require(root, "layers", name);
  if (!layers.is_array()) Fail(name + ".layers", "expected a list");
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string at = name + ".layers[" + std::to_string(i) + "]";
    const Json& json = layers[i];
    AnimatorLayer layer;
    layer.name = Text(Require(json, "name", at), at + ".name");
    // Out-of-range weights are pulled in rather than refused: 1.5 becomes 1 and -0.2 becomes 0.
    layer.weight = std::clamp(NumberOr(json, "weight", 1.0f, at), 0.0f, 1.0f);
    layer.defaultState = Text(Require(json, "default", at), at + ".default");
    if (json.contains("mask")) {
      const Json& mask = json.at("mask");
      if (!mask.is_array()) Fail(at + ".mask", "expected a list of bone names");
      for (size_t b = 0; b < mask.size(); ++b) layer.mask.push_back(Text(mask[b], at + ".mask"));
    }
    const Json& states = Require(json, "states", at);
    if (!states.is_array()) Fail(at + ".states", "expected a list");
    for (size_t s = 0; s < states.size(); ++s) {
      AnimatorState state = ReadState(states[s], at + ".states[" + std::to_string(s) + "]", clips);
      // Searches just the states already added to this layer, so the same name may be used again
      // in another layer.
      if (layer.StateIndex(state.name) >= 0) Fail(at + ".states", "'" + state.name + "' is listed twice");
      layer.states.push_back(std::move(state));
    }
    if (json.contains("transitions")) {
      const Json& transitions = json.at("transitions");
      if (!transitions.is_array()) Fail(at + ".transitions", "expected a list");
      for (size_t t = 0; t < transitions.size(); ++t) {
        layer.transitions.push_back(
            ReadTransition(transitions[t], at + ".transitions[" + std::to_string(t) + "]"));
      }
    }
    controller->layers.push_back(std::move(layer));
  }
  return controller;
}

// Parses and reads inside one try block, so syntax errors from the JSON library and content errors
// from `Fail` both end as a log line and null. The parsed document lives until `read` returns,
// which keeps the references taken by the readers valid. Exceptions of other kinds pass through to
// the caller.
template <typename Read>
auto Load(std::string_view json, std::string_view source, const char* what, Read read)
    -> decltype(read(Json())) {
  try {
    return read(Json::parse(json));
  } catch (const LoadError& error) {
    Log::Error("[AnimationLoader] {} {}: {}", what, source, error.what());
  } catch (const Json::exception& error) {
    Log::Error("[AnimationLoader] {} {}: {}", what, source, error.what());
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationLoader::LoadClip(std::string_view json, std::string_view source) {
  return Load(json, source, "Clip", [](const Json& root) { return ReadClip(root); });
}

std::shared_ptr<AnimatorController> AnimationLoader::LoadController(std::string_view json,
                                                                    std::string_view source,
                                                                    const ClipLibrary& clips) {
  // Reading proves that the fields are well formed; `Validate` then checks that the names in them
  // agree. It logs its own findings, so a failure here only has to drop the controller.
  auto controller =
      Load(json, source, "Controller", [&](const Json& root) { return ReadController(root, clips); });
  if (controller != nullptr && !controller->Validate(source)) return nullptr;
  return controller;
}

}  // namespace engine
