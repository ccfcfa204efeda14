/*
 * Runs the electrocution look as a routine: StartImpact launches Blink, which makes the props,
 * tints the renderers and then flips the look until Finish stops it; both forms of EndImpact go
 * through Finish. The two sides share the handles to the skeleton, the lightning and the gathered
 * renderers, so Finish destroys and clears the props and the next impact makes them anew.
 */
#include "game/shelter/bots/TaserImpact.h"

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

void TaserImpact::OnCreated() {
  if (!animator.IsAlive()) animator = object().GetComponentInChildren<engine::Animator>();
}

void TaserImpact::Frame(float) {
  if (world().GetSystem<engine::Input>().GetKeyDown("H")) StartImpact();
}

void TaserImpact::StartImpact() {
  // The running blink is stopped first, so that two loops never flip the same flags. Finish is not
  // involved here, so props that are still alive stay, and Blink's IsAlive checks reuse them.
  ImpactCoroutine.Stop();
  ImpactCoroutine = Blink();
}

engine::Object* TaserImpact::Make(const std::string& path, engine::Transform* parent) {
  auto* assets = world().services.Get<engine::Assets>();
  if (assets == nullptr || path.empty()) return nullptr;
  return assets->Instantiate(path, parent);
}

engine::Routine TaserImpact::Blink() {
  if (!Skeleton.IsAlive()) {
    if (engine::Object* made = Make(SkeletonPrefab, SkeletonSpawnPoint.Get())) Skeleton = made;
  }
  if (engine::Object* skeleton = Skeleton.Get()) skeleton->SetActive(true);
  if (engine::Animator* body = animator.Get()) body->Play("Electrocut");
  GatherRenderers();
  if (!Lightning.IsAlive()) {
    if (engine::Object* made = Make(LightningParticlePrefab, &transform())) {
      made->transform().SetLocalPosition({0, 1.6f, 0});
      Lightning = made;
    }
  }
  PutLook(true);
  OnImpactStart.Invoke();
  impacted = true;
  while (impacted) {
    // Each pass shows the opposite of impactedMat and then flips it: starting from false the body
    // goes impact, default, impact, one change per 0.1 s, so the pattern repeats every 0.2 s. The
    // skeleton is visible just while the impact colour is on.
    PutLook(!impactedMat);
    if (engine::Object* skeleton = Skeleton.Get()) skeleton->SetActive(!impactedMat);
    impactedMat = !impactedMat;
    co_await engine::GameSeconds(BlinkSeconds);
  }
}

void TaserImpact::Finish(const std::string& nextAnimation, bool gatherAgain) {
  impacted = false;
  ImpactCoroutine.Stop();
  if (engine::Object* skeleton = Skeleton.Get()) world().Destroy(*skeleton);
  if (engine::Object* lightning = Lightning.Get()) world().Destroy(*lightning);
  Skeleton = nullptr;
  Lightning = nullptr;
  if (engine::Animator* body = animator.Get()) body->Play(nextAnimation.empty() ? "Idle" : nextAnimation);
  // Gathering again picks up renderers that were swapped under SkinParentObject during the impact;
  // without it, the ones Blink found get their colour back. It has to precede PutLook, which tints
  // the body through that list alone.
  if (gatherAgain) GatherRenderers();
  PutLook(false);
  OnImpactEnd.Invoke();
}

void TaserImpact::GatherRenderers() {
  skinnedMeshRenderer.clear();
  engine::Transform* root = SkinParentObject.Get();
  if (root == nullptr) return;
  std::vector<engine::MeshRenderer*> found;
  root->object().GetComponentsInChildren(found, true);
  for (engine::MeshRenderer* renderer : found) {
    // The head stays out of the list because PutLook gives it a default colour of its own.
    if (renderer != HeadMeshRenderer.Get()) skinnedMeshRenderer.emplace_back(renderer);
  }
}

void TaserImpact::PutLook(bool hit) {
  for (auto& handle : skinnedMeshRenderer) {
    if (engine::MeshRenderer* renderer = handle.Get())
      renderer->tint = hit ? ImpactMaterial : DefaultSkinMaterial;
  }
  if (engine::MeshRenderer* head = HeadMeshRenderer.Get())
    head->tint = hit ? ImpactMaterial : DefaultHeadMaterial;
}

void TaserImpact::Describe(engine::Schema<TaserImpact>& impact) {
  using Self = TaserImpact;
  impact.Base<engine::Component>()
      .Field("SkeletonPrefab", &Self::SkeletonPrefab)
      .Field("SkeletonSpawnPoint", &Self::SkeletonSpawnPoint)
      .Field("LightningParticlePrefab", &Self::LightningParticlePrefab)
      .Field("animator", &Self::animator)
      .Field("SkinParentObject", &Self::SkinParentObject)
      .Field("HeadMeshRenderer", &Self::HeadMeshRenderer)
      .Field("DefaultSkinMaterial", &Self::DefaultSkinMaterial)
      .Field("DefaultHeadMaterial", &Self::DefaultHeadMaterial)
      .Field("ImpactMaterial", &Self::ImpactMaterial)
      .Field("OnImpactStart", &Self::OnImpactStart)
      .Field("OnImpactEnd", &Self::OnImpactEnd)
      .Operation("StartImpact", &Self::StartImpact)
      .Operation("EndImpact", static_cast<void (Self::*)()>(&Self::EndImpact))
      .Operation("EndImpact", static_cast<void (Self::*)(std::string)>(&Self::EndImpact));
}

}  // namespace game
