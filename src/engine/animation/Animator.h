#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorInstance.h"
#include "engine/animation/CharacterLook.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class AnimatorController;
class ClipLibrary;
class Skeleton;

constexpr auto EnumNames(CharacterRole) {
  return std::array<std::string_view, 3>{"Visitor", "Worker", "Player"};
}

/// A person made of rounded primitives on a skeleton of child objects, one per bone: the
/// look comes from its role and a seed, so no two visitors need to look alike.
class CharacterBody : public Component {
 public:
  CharacterRole role = CharacterRole::Visitor;
  /// Negative: drawn from the world's random source.
  int seed = -1;

  void OnCreated() override;
  const std::shared_ptr<const Skeleton>& skeleton() const { return skeleton_; }
  /// The bone objects, in skeleton order.
  const std::vector<Handle<Transform>>& bones() const { return bones_; }
  float height() const { return height_; }

  static void Describe(Schema<CharacterBody>& body);

 private:
  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<Handle<Transform>> bones_;
  float height_ = 1.7f;
};

/// Plays a controller's states on the bones of the `CharacterBody` beside it. Parameters are
/// set by name; clip events call the operation of that name on the object's components
/// (ignored when none has it).
class Animator : public Component {
 public:
  /// Resource path of a controller ("animation/controllers/bot").
  std::string controller;
  float speed = 1;

  void OnStart() override;
  void Frame(float dt);

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name, ParameterType type) const;
  void Play(std::string_view state);
  AnimatorInstance* instance() { return instance_.get(); }

  static void Describe(Schema<Animator>& animator);

 private:
  void EnsureInstance();
  std::unique_ptr<AnimatorInstance> instance_;
};

/// The clips and controllers of the content, loaded once per world and shared.
class AnimationLibrary final : public System {
 public:
  explicit AnimationLibrary(World& world);
  ~AnimationLibrary() override;
  std::shared_ptr<const AnimatorController> Controller(std::string_view path);
  const ClipLibrary& clips();

 private:
  World& world_;
  std::unique_ptr<ClipLibrary> clips_;
  std::vector<std::pair<std::string, std::shared_ptr<const AnimatorController>>> controllers_;
};

}  // namespace engine
