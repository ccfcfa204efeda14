/*
 * Turns a CharacterLook into a skeleton and a list of primitive shapes that ride on its bones.
 * Build first reduces height and girth to one set of segment lengths, and both the skeleton and
 * the parts are sized from that set, which is what keeps the shapes lined up with the joints.
 * Parts name their bone by string, so those names must match the ones SkeletonFor adds. Head
 * shapes are gathered separately, and how far they reach above the head joint is fed back into the
 * rig's total height.
 */
#include "engine/animation/CharacterRig.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// Segment lengths scale with height, while shoulder and hip are sideways distances from the centre
// line to one joint and scale with girth. The ankle and neck keep a fixed size.
struct Proportions {
  float thigh, shin, ankle, pelvis, torso, neck, shoulder, upperArm, forearm, hip;
};

Proportions ProportionsFor(const CharacterLook& look) {
  const float h = std::clamp(look.height, 0.5f, 1.5f);
  const float g = std::clamp(look.girth, 0.5f, 1.8f);
  // The values are positional and must follow the declaration order of the fields; as all of them
  // are floats, a swapped pair would still compile.
  return Proportions{0.38f * h, 0.36f * h, 0.06f,     0.06f * h, 0.50f * h,
                     0.04f,     0.19f * g, 0.27f * h, 0.25f * h, 0.09f * g};
}

// The default rotation is the identity, as glm's quaternion constructor takes the real part first.
BoneTransform At(glm::vec3 translation, glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
  BoneTransform bone;
  bone.translation = translation;
  bone.rotation = rotation;
  return bone;
}

// Adds bones strictly from parent to child, because AddBone looks the parent up by name and
// refuses one that isn't there yet.
std::shared_ptr<Skeleton> SkeletonFor(const CharacterLook& look, const Proportions& p) {
  auto skeleton = std::make_shared<Skeleton>();
  // A worn-out visitor stands with a slight stoop.
  const glm::quat stoop =
      glm::angleAxis(glm::radians(10.0f * std::clamp(look.scruff, 0.0f, 1.0f)), glm::vec3(1, 0, 0));
  skeleton->AddBone("root", "", BoneTransform{});
  // The hips stand at the full length of the leg, which puts the soles on y = 0. At height 1 that
  // is 0.06 + 0.36 + 0.38 = 0.80.
  skeleton->AddBone("hips", "root", At({0.0f, p.ankle + p.shin + p.thigh, 0.0f}));
  skeleton->AddBone("spine", "hips", At({0.0f, p.pelvis, 0.0f}, stoop));
  // Undoes the spine's stoop, so the head stays level while the back leans forwards.
  skeleton->AddBone("head", "spine", At({0.0f, p.torso + p.neck, 0.0f}, glm::inverse(stoop)));
  for (const float side : {1.0f, -1.0f}) {
    const std::string suffix = side > 0.0f ? "_l" : "_r";
    // Shoulders are placed in the spine's space, 5 cm below the top of the torso, so a stoop
    // carries the arms along. The legs hang from the hips and stay upright.
    skeleton->AddBone("arm" + suffix, "spine", At({side * p.shoulder, p.torso - 0.05f, 0.0f}));
    skeleton->AddBone("forearm" + suffix, "arm" + suffix, At({0.0f, -p.upperArm, 0.0f}));
    skeleton->AddBone("leg" + suffix, "hips", At({side * p.hip, 0.0f, 0.0f}));
    skeleton->AddBone("shin" + suffix, "leg" + suffix, At({0.0f, -p.thigh, 0.0f}));
  }
  return skeleton;
}

glm::mat4 Place(glm::vec3 at) { return glm::translate(glm::mat4(1.0f), at); }
// The rotation is applied to the shape first and the translation after it, so the shape turns
// about its own centre and not about the bone's joint.
glm::mat4 Place(glm::vec3 at, float degrees, glm::vec3 axis) {
  return glm::rotate(Place(at), glm::radians(degrees), axis);
}

// Scales the colour channels and leaves alpha alone. Factors above 1 brighten, and the clamp
// catches the excess: 0.9 * 1.3 = 1.17 becomes 1.
glm::vec4 Shade(const glm::vec4& colour, float factor) {
  return {std::clamp(colour.r * factor, 0.0f, 1.0f), std::clamp(colour.g * factor, 0.0f, 1.0f),
          std::clamp(colour.b * factor, 0.0f, 1.0f), colour.a};
}

// Positions are relative to the head joint, and the sizes are fixed, so height and girth don't
// change the head. `top` receives the highest point above that joint, which Build needs for the
// rig's height.
void AddHead(const CharacterLook& look, std::vector<BodyPart>& parts, float& top) {
  const glm::vec4 dark{0.12f, 0.1f, 0.1f, 1.0f};
  const float centre = 0.15f;
  parts.push_back({Shape::Cylinder, {0.09f, 0.08f, 0.09f}, look.skin, "head", Place({0, 0.02f, 0})});
  parts.push_back({Shape::Sphere, {0.24f, 0.26f, 0.24f}, look.skin, "head", Place({0, centre, 0})});
  // Centred on the front surface of the head, whose radius is 0.12, so half of this sphere sticks
  // out as a nose.
  parts.push_back(
      {Shape::Sphere, {0.045f, 0.05f, 0.05f}, Shade(look.skin, 0.9f), "head", Place({0, centre, 0.12f})});
  for (const float side : {1.0f, -1.0f}) {
    parts.push_back(
        {Shape::Sphere, {0.03f, 0.04f, 0.02f}, dark, "head", Place({side * 0.05f, centre + 0.025f, 0.11f})});
    parts.push_back(
        {Shape::Sphere, {0.04f, 0.06f, 0.04f}, look.skin, "head", Place({side * 0.12f, centre, 0})});
  }
  // The bare skull: half of the 0.26 tall sphere above its centre, giving 0.28. Each hair style
  // with shapes of its own raises this, and a new style or hat has to update it too.
  top = centre + 0.13f;
  switch (look.hairStyle) {
    case HairStyle::Bald:
      break;
    case HairStyle::Short:
      parts.push_back(
          {Shape::Sphere, {0.26f, 0.2f, 0.26f}, look.hair, "head", Place({0, centre + 0.05f, -0.01f})});
      // The hair is centred 0.05 above the head's centre and is 0.2 tall, so it ends at centre +
      // 0.05 + 0.1.
      top = centre + 0.15f;
      break;
    case HairStyle::Long:
      parts.push_back(
          {Shape::Sphere, {0.26f, 0.2f, 0.26f}, look.hair, "head", Place({0, centre + 0.05f, -0.01f})});
      parts.push_back({Shape::RoundedBox,
                       {0.24f, 0.26f, 0.1f},
                       look.hair,
                       "head",
                       Place({0, centre - 0.05f, -0.09f}),
                       0.04f});
      top = centre + 0.15f;
      break;
    case HairStyle::Messy:
      parts.push_back(
          {Shape::Sphere, {0.26f, 0.2f, 0.26f}, look.hair, "head", Place({0, centre + 0.05f, -0.01f})});
      // The tufts are given from the head joint, not from `centre`. The highest reaches 0.27 +
      // 0.035 = 0.305, just under the top of 0.31 set below.
      for (const glm::vec3 tuft : {glm::vec3(0.07f, 0.26f, 0.02f), glm::vec3(-0.06f, 0.27f, -0.03f),
                                   glm::vec3(0.0f, 0.25f, -0.08f)}) {
        parts.push_back({Shape::Sphere, {0.09f, 0.07f, 0.09f}, look.hair, "head", Place(tuft)});
      }
      top = centre + 0.16f;
      break;
    case HairStyle::Bun:
      parts.push_back(
          {Shape::Sphere, {0.26f, 0.2f, 0.26f}, look.hair, "head", Place({0, centre + 0.05f, -0.01f})});
      parts.push_back(
          {Shape::Sphere, {0.11f, 0.11f, 0.11f}, look.hair, "head", Place({0, centre + 0.12f, -0.1f})});
      // The bun ends at 0.12 + 0.055 = 0.175 above the centre, rounded up here.
      top = centre + 0.18f;
      break;
  }
  if (look.beard) {
    parts.push_back(
        {Shape::RoundedBox, {0.2f, 0.1f, 0.1f}, look.hair, "head", Place({0, centre - 0.08f, 0.07f}), 0.04f});
  }
  switch (look.hatStyle) {
    case HatStyle::None:
      break;
    case HatStyle::Cap:
      parts.push_back(
          {Shape::Cylinder, {0.27f, 0.09f, 0.27f}, look.hat, "head", Place({0, centre + 0.1f, 0})});
      parts.push_back({Shape::RoundedBox,
                       {0.2f, 0.02f, 0.12f},
                       look.hat,
                       "head",
                       Place({0, centre + 0.07f, 0.15f}),
                       0.01f});
      // Hair is kept under a hat, so the taller of the two counts: a bun at 0.33 still decides the
      // height over a cap at 0.30.
      top = std::max(top, centre + 0.15f);
      break;
    case HatStyle::Beanie:
      parts.push_back({Shape::Sphere, {0.28f, 0.2f, 0.28f}, look.hat, "head", Place({0, centre + 0.08f, 0})});
      parts.push_back({Shape::Sphere,
                       {0.06f, 0.06f, 0.06f},
                       Shade(look.hat, 1.3f),
                       "head",
                       Place({0, centre + 0.19f, 0})});
      // The bobble on top is centred at 0.19 with a radius of 0.03, hence 0.22.
      top = std::max(top, centre + 0.22f);
      break;
  }
}

}  // namespace

CharacterRig CharacterRig::Build(const CharacterLook& look) {
  const Proportions p = ProportionsFor(look);
  // Has to use the same limits as ProportionsFor, or the thickness of the body would part from the
  // shoulder and hip offsets at extreme girths.
  const float g = std::clamp(look.girth, 0.5f, 1.8f);
  const float scruff = std::clamp(look.scruff, 0.0f, 1.0f);
  CharacterRig rig;
  auto skeleton = SkeletonFor(look, p);
  std::vector<BodyPart>& parts = rig.parts;

  parts.push_back(
      {Shape::RoundedBox, {0.34f * g, 0.16f, 0.22f * g}, look.trousers, "hips", Place({0, 0.02f, 0}), 0.06f});
  // Boxes are placed by their centre, so lifting this one by half its length rests its lower edge
  // on the spine joint.
  parts.push_back({Shape::RoundedBox,
                   {0.38f * g, p.torso, 0.24f * g},
                   look.shirt,
                   "spine",
                   Place({0, p.torso * 0.5f, 0}),
                   0.08f});
  // Heavy wear takes precedence over the role: a worker or player above 0.6 gets the patch and hem
  // and no belt.
  if (scruff > 0.6f) {
    // A patch on the chest and a hem hanging out over the belt.
    parts.push_back({Shape::RoundedBox,
                     {0.1f, 0.09f, 0.02f},
                     Shade(look.shirt, 0.75f),
                     "spine",
                     Place({0.07f * g, p.torso * 0.62f, 0.12f * g}, 8.0f, {0, 0, 1}),
                     0.01f});
    // Reaches from 0.015 above the spine joint to 0.035 below it, past the lower edge of the
    // torso, which ends at the joint.
    parts.push_back({Shape::RoundedBox,
                     {0.36f * g, 0.05f, 0.23f * g},
                     Shade(look.shirt, 0.9f),
                     "spine",
                     Place({0, -0.01f, 0.005f}),
                     0.02f});
  } else if (look.role != CharacterRole::Visitor) {
    // Slightly wider and deeper than the torso (0.385 against 0.38, 0.245 against 0.24), so the
    // belt shows outside the shirt instead of sharing its surface.
    parts.push_back({Shape::RoundedBox,
                     {0.385f * g, 0.035f, 0.245f * g},
                     Shade(look.trousers, 0.6f),
                     "spine",
                     Place({0, 0.01f, 0}),
                     0.015f});
  }
  float headTop = 0.0f;
  AddHead(look, parts, headTop);

  // The sign gives the side and the suffix together, with +x as left, just as in SkeletonFor.
  for (const float side : {1.0f, -1.0f}) {
    const std::string suffix = side > 0.0f ? "_l" : "_r";
    parts.push_back(
        {Shape::Sphere, {0.12f * g, 0.12f, 0.12f * g}, look.shirt, "arm" + suffix, Place({0, 0, 0})});
    // The capsule hangs from the joint by half the bone's length and is 0.06 longer than the bone,
    // so 0.03 sticks out at either end. These overlaps keep the joints covered when the limb
    // bends.
    parts.push_back({Shape::Capsule,
                     {0.1f * g, p.upperArm + 0.06f, 0.1f * g},
                     look.shirt,
                     "arm" + suffix,
                     Place({0, -p.upperArm * 0.5f, 0})});
    parts.push_back({Shape::Capsule,
                     {0.085f * g, p.forearm + 0.04f, 0.085f * g},
                     look.skin,
                     "forearm" + suffix,
                     Place({0, -p.forearm * 0.5f, 0})});
    parts.push_back(
        {Shape::Sphere, {0.09f, 0.1f, 0.08f}, look.skin, "forearm" + suffix, Place({0, -p.forearm, 0})});
    parts.push_back({Shape::Capsule,
                     {0.14f * g, p.thigh + 0.06f, 0.14f * g},
                     look.trousers,
                     "leg" + suffix,
                     Place({0, -p.thigh * 0.5f, 0})});
    parts.push_back({Shape::Capsule,
                     {0.12f * g, p.shin + 0.04f, 0.12f * g},
                     look.trousers,
                     "shin" + suffix,
                     Place({0, -p.shin * 0.5f, 0})});
    // The sole rests on the ground at rest: the ankle sits `ankle` above it.
    parts.push_back({Shape::RoundedBox,
                     {0.12f, 0.07f, 0.22f},
                     look.shoes,
                     "shin" + suffix,
                     Place({0, -p.shin - p.ankle + 0.035f, 0.04f}),
                     0.03f});
  }
  // Adds up the same offsets SkeletonFor uses from the ground to the head joint, so a change to
  // that chain must be repeated here. At height 1 the sum is 1.40, and short hair with no hat
  // brings the rig to 1.70.
  const glm::vec3 headBase = glm::vec3(0.0f, p.ankle + p.shin + p.thigh + p.pelvis + p.torso + p.neck, 0.0f);
  rig.height = headBase.y + headTop;
  rig.skeleton = std::move(skeleton);
  return rig;
}

// A default look has height and girth 1 and no scruff, so the spine is straight. Each call builds
// a new skeleton.
std::shared_ptr<const Skeleton> CharacterRig::StandardSkeleton() {
  CharacterLook look;
  return SkeletonFor(look, ProportionsFor(look));
}

}  // namespace engine
