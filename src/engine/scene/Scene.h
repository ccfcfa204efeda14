#pragma once

#include <string>
#include <vector>

namespace engine {

class Object;
class Transform;

/// One loaded scene: its name, its index in the build list and its root objects in order.
/// The world also keeps one scene that is never unloaded, for what lives for the whole run.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<Transform*>& roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  friend class Object;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<Transform*> roots_;
};

}  // namespace engine
