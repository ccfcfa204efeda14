#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Animator;
}

namespace game {

/// The look of an electrocuted hobo: a glowing skeleton and lightning appear, the body blinks
/// between its own colours and the impact colour every 0.1 s, and the animator plays
/// "Electrocut" until the impact ends. The developer key H starts it on every hobo.
class TaserImpact : public engine::Component {
 public:
  static constexpr double BlinkSeconds = 0.1;

  /// Templates of the skeleton and of the lightning particles.
  std::string SkeletonPrefab;
  engine::Handle<engine::Transform> SkeletonSpawnPoint;
  engine::Handle<engine::Object> Skeleton;
  std::string LightningParticlePrefab;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Transform> SkinParentObject;
  std::vector<engine::Handle<engine::MeshRenderer>> skinnedMeshRenderer;
  engine::Handle<engine::MeshRenderer> HeadMeshRenderer;
  /// The colours the body and the head are drawn with, normally and while hit.
  engine::Color DefaultSkinMaterial{1, 1, 1, 1};
  engine::Color DefaultHeadMaterial{1, 1, 1, 1};
  engine::Color ImpactMaterial{0.4f, 0.8f, 1, 1};
  engine::EventList<> OnImpactStart;
  engine::EventList<> OnImpactEnd;
  engine::Handle<engine::Object> Lightning;
  bool impacted = false;
  bool impactedMat = false;

  void OnCreated() override;
  void Frame(float dt);

  void StartImpact();
  void EndImpact() { Finish("", true); }
  void EndImpact(std::string NextAnimationName) { Finish(NextAnimationName, false); }

  static void Describe(engine::Schema<TaserImpact>& impact);

 private:
  engine::Routine Blink();
  void Finish(const std::string& nextAnimation, bool gatherAgain);
  void GatherRenderers();
  void PutLook(bool hit);
  engine::Object* Make(const std::string& path, engine::Transform* parent);

  engine::Routine ImpactCoroutine;
};

}  // namespace game
