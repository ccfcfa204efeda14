#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The clips a game has loaded, by name, shared by every controller and instance that plays them.
class ClipLibrary {
 public:
  /// Adds or replaces the clip under its own name.
  void Add(std::shared_ptr<AnimationClip> clip);
  std::shared_ptr<AnimationClip> Find(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>& All() const { return clips_; }

 private:
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
