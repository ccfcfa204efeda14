#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipLibrary.h"

namespace engine {

/// Reads clips and controllers from their JSON text. A mistake is logged with `source` and the
/// field it was found in, and the result is null. Clip form:
///
///   { "name": "Walk", "length": 1.0, "loop": true,
///     "channels": { "arm_l": { "interpolation": "smooth",
///                              "rotation": [[0, [30, 0, 0]], [0.5, [-30, 0, 0]]],
///                              "position": [[0, [0, 0.02, 0]]], "scale": [[0, [1, 1, 1]]] } },
///     "events": [{ "time": 0.25, "handler": "Footstep" }] }
///
/// Rotations are Euler angles in degrees (x, then y, then z); interpolation is "step",
/// "linear" (the default) or "smooth". Controller form, with clip names looked up in `clips`:
///
///   { "name": "Player", "parameters": [{ "name": "Speed", "type": "float", "default": 0 }],
///     "layers": [{ "name": "Base", "default": "Move", "weight": 1, "mask": ["arm_l"],
///                  "states": [{ "name": "Move", "speed": 1, "speedParameter": "",
///                               "clip": "Walk" | "blend": { "parameter": "Speed",
///                               "motions": [{ "threshold": 0, "clip": "Idle" }] } }],
///                  "transitions": [{ "from": "Idle" (absent: any state), "to": "Move",
///                                    "duration": 0.2, "exitTime": 0.9, "canTransitionToSelf": false,
///                                    "conditions": [{ "parameter": "Speed", "mode": "greater",
///                                                     "threshold": 0.1 }] }] }] }
///
/// Condition modes: greater, less, equals, notEquals, true, false, trigger.
class AnimationLoader {
 public:
  static std::shared_ptr<AnimationClip> LoadClip(std::string_view json, std::string_view source);
  static std::shared_ptr<AnimatorController> LoadController(std::string_view json, std::string_view source,
                                                            const ClipLibrary& clips);
};

/// The same as AnimationLoader::LoadClip.
inline std::shared_ptr<AnimationClip> LoadClip(std::string_view json, std::string_view source = "clip") {
  return AnimationLoader::LoadClip(json, source);
}

}  // namespace engine
