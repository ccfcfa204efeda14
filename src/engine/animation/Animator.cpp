/*
 * Gives characters a body of bone objects and moves those bones with an animation controller.
 * `CharacterBody` builds the skeleton and its objects on creation; `Animator` then joins that
 * skeleton to a controller from `AnimationLibrary` and on each frame copies the resulting pose
 * onto the bones and passes clip events to sibling components. One index means the same bone in
 * the skeleton, the pose and the list of bone handles. The join is retried until body and
 * controller are both there, so the two components need not be ready in a fixed order.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/CharacterRig.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/content/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

// --- Character bodies ------------------------------------------------------------------------

void CharacterBody::OnCreated() {
  Random& random = world().random;
  // A seed of 0 or more is used as it is and takes no number from the world's generator. A
  // negative one takes a single number there, and the look then draws from its own generator.
  uint64_t look = seed >= 0 ? static_cast<uint64_t>(seed) : random.NextUInt();
  Random lookRandom(look);
  CharacterRig rig =
      CharacterRig::Build(CharacterLook::Generate(role, [&] { return lookRandom.NextFloat01(); }));
  skeleton_ = rig.skeleton;
  height_ = rig.height;
  auto* assets = world().services.Get<Assets>();
  const auto& skeletonBones = skeleton_->Bones();
  bones_.clear();
  for (const auto& bone : skeletonBones) {
    // Relies on the skeleton listing parents before their children: the parent's handle must
    // already be in `bones_` when a child is made. A negative parent marks a root, which hangs
    // from this object itself.
    Transform* parent = bone.parent < 0 ? &transform() : bones_[static_cast<size_t>(bone.parent)].Get();
    Object& made = world().CreateObject(bone.name, parent);
    made.transform().SetLocalPosition(bone.rest.translation);
    made.transform().SetLocalRotation(bone.rest.rotation);
    made.transform().SetLocalScale(bone.rest.scale);
    bones_.emplace_back(&made.transform());
  }
  // The bones exist by now, so a world without an `Assets` service still gets a body that can be
  // animated, just with nothing to draw.
  if (assets == nullptr) return;
  // One model per bone, of the parts that ride on it.
  std::vector<std::shared_ptr<Model>> models(skeletonBones.size());
  // Parts on the same bone are gathered into one model, so a bone gets at most one renderer. Bones
  // without parts get none, and parts naming an unknown bone are skipped.
  for (const auto& part : rig.parts) {
    int index = skeleton_->Find(part.bone);
    if (index < 0) continue;
    auto& model = models[static_cast<size_t>(index)];
    if (!model) model = assets->Make<Model>();
    ModelPart piece;
    piece.colour = part.colour;
    piece.matrix = part.offset;
    piece.size = part.size;
    switch (part.shape) {
      case Shape::RoundedBox:
        piece.shape = "RoundedBox";
        piece.radius = part.rounding;
        break;
      case Shape::Capsule:
        piece.shape = "Capsule";
        // The x size is the full width, so a part 0.3 wide gets a radius of 0.15. Only the rounded
        // box carries a radius of its own.
        piece.radius = part.size.x / 2;
        break;
      case Shape::Sphere:
        piece.shape = "Sphere";
        piece.radius = part.size.x / 2;
        break;
      case Shape::Cylinder:
        piece.shape = "Cylinder";
        piece.radius = part.size.x / 2;
        break;
    }
    model->parts.push_back(piece);
  }
  for (size_t i = 0; i < models.size(); ++i) {
    if (!models[i]) continue;
    if (Transform* bone = bones_[i].Get()) {
      bone->object().AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.model = models[i]; });
    }
  }
}

void CharacterBody::Describe(Schema<CharacterBody>& body) {
  body.Base<Component>().Field("role", &CharacterBody::role).Field("seed", &CharacterBody::seed);
}

// --- Animator --------------------------------------------------------------------------------

void Animator::EnsureInstance() {
  if (instance_) return;
  auto* body = object().GetComponent<CharacterBody>();
  if (body == nullptr || !body->skeleton()) return;
  auto shared = world().GetSystem<AnimationLibrary>().Controller(controller);
  if (!shared) return;
  instance_ = std::make_unique<AnimatorInstance>(shared, body->skeleton());
}

void Animator::OnStart() { EnsureInstance(); }

void Animator::Frame(float dt) {
  EnsureInstance();
  if (!instance_) return;
  const AnimatorFrame& frame = instance_->Update(dt * speed);
  auto* body = object().GetComponent<CharacterBody>();
  if (body == nullptr) return;
  const auto& bones = body->bones();
  // Stops at the shorter of the two lists, and a bone whose object is gone is skipped without
  // shifting the others.
  for (int i = 0; i < frame.pose.Size() && i < static_cast<int>(bones.size()); ++i) {
    Transform* bone = bones[static_cast<size_t>(i)].Get();
    if (bone == nullptr) continue;
    const auto& local = frame.pose[i];
    bone->SetLocalPosition(local.translation);
    bone->SetLocalRotation(local.rotation);
  }
  // Runs after the pose is written, so handlers see the bones where this frame puts them. Every
  // component with a matching operation that takes no argument is called, not just the first.
  for (const auto& event : frame.events) {
    for (const auto& component : object().components()) {
      const OperationInfo* handler = component->type().FindOperation(event.handler, ValueKind::None);
      if (handler != nullptr) handler->invoke(component->type().fromThing(component.get()), Value());
    }
  }
}

// Like the other setters, tries to create the instance first, so a value set before `OnStart` is
// kept if the body is ready. If no instance can be made, the call does nothing.
void Animator::SetFloat(std::string_view name, float value) {
  EnsureInstance();
  if (instance_) instance_->SetFloat(name, value);
}
void Animator::SetInt(std::string_view name, int value) {
  EnsureInstance();
  if (instance_) instance_->SetInt(name, value);
}
void Animator::SetBool(std::string_view name, bool value) {
  EnsureInstance();
  if (instance_) instance_->SetBool(name, value);
}
void Animator::SetTrigger(std::string_view name) {
  EnsureInstance();
  if (instance_) instance_->SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
  EnsureInstance();
  if (instance_) instance_->ResetTrigger(name);
}
// Being const, this can't create the instance, so it answers false until another call has done so.
bool Animator::HasParameter(std::string_view name, ParameterType type) const {
  return instance_ && instance_->HasParameter(name, type);
}
void Animator::Play(std::string_view state) {
  EnsureInstance();
  if (instance_) instance_->Play(state);
}

void Animator::Describe(Schema<Animator>& animator) {
  animator.Base<Component>()
      .Field("controller", &Animator::controller, FieldUse::Required)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("Play", &Animator::Play);
}

// --- Library ---------------------------------------------------------------------------------

AnimationLibrary::AnimationLibrary(World& world) : world_(world) {}
// Defined here because the header only forward-declares `ClipLibrary`, and deleting it through the
// unique_ptr needs the full type.
AnimationLibrary::~AnimationLibrary() = default;

// Loads the clips on the first call and keeps the library even if it ends up empty. A clip that
// fails to load is left out, so a controller naming it fails in turn.
const ClipLibrary& AnimationLibrary::clips() {
  if (clips_) return *clips_;
  clips_ = std::make_unique<ClipLibrary>();
  if (auto* assets = world_.services.Get<Assets>()) {
    for (const auto& path : assets->List("animation/clips")) {
      if (auto json = assets->ReadJson(path)) {
        if (auto clip = AnimationLoader::LoadClip(json->dump(), path)) clips_->Add(clip);
      }
    }
  }
  return *clips_;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view path) {
  for (const auto& [known, controller] : controllers_) {
    if (known == path) return controller;
  }
  std::shared_ptr<const AnimatorController> loaded;
  if (auto* assets = world_.services.Get<Assets>()) {
    if (auto json = assets->ReadJson(path)) {
      loaded = AnimationLoader::LoadController(json->dump(), path, clips());
    } else {
      Log::Error("[Animator] No controller at \"{}\"", path);
    }
  }
  // Failures are stored too, as null. `Animator::Frame` asks again on each frame while it has no
  // instance, and this keeps it from reading the file and logging the same error every time.
  controllers_.emplace_back(std::string(path), loaded);
  return loaded;
}

}  // namespace engine
