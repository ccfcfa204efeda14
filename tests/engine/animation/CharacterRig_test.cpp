/*
 * Turns seeded random numbers into character looks, builds rigs from those looks and measures the
 * result. The looks are compared field by field or counted for variety, while the rigs are posed
 * so that their parts can be located in world space. The tests rely on randomness reaching
 * Generate through the function it is given, so that one seed settles one person.
 */
#include "engine/animation/CharacterRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <tuple>

#include "engine/animation/Pose.h"

namespace engine {
namespace {

// A small seeded generator standing in for the game's random source.
std::function<float()> Seeded(uint32_t seed) {
  // The state lives inside the returned closure, so two calls with the same seed give independent
  // generators that produce the same sequence.
  return [state = seed * 2654435761u + 1u]() mutable {
    state = state * 1664525u + 1013904223u;
    // Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so the value stays below 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
}

bool SameLook(const CharacterLook& a, const CharacterLook& b) {
  return a.skin == b.skin && a.shirt == b.shirt && a.trousers == b.trousers && a.hair == b.hair &&
         a.hairStyle == b.hairStyle && a.hatStyle == b.hatStyle && a.beard == b.beard &&
         a.height == b.height && a.girth == b.girth && a.scruff == b.scruff;
}

TEST(CharacterLook, SameSeedGivesTheSamePersonAndSeedsGiveACrowd) {
  for (const CharacterRole role : {CharacterRole::Visitor, CharacterRole::Worker, CharacterRole::Player}) {
    EXPECT_TRUE(SameLook(CharacterLook::Generate(role, Seeded(7)), CharacterLook::Generate(role, Seeded(7))));
  }
  std::set<std::tuple<float, float, float, int, bool>> visitors;
  float lowest = 2.0f, highest = 0.0f;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    const CharacterLook look = CharacterLook::Generate(CharacterRole::Visitor, Seeded(seed));
    visitors.insert({look.shirt.r, look.skin.r, look.height, static_cast<int>(look.hairStyle), look.beard});
    lowest = std::min(lowest, look.height);
    highest = std::max(highest, look.height);
    EXPECT_GE(look.scruff, 0.4f);
  }
  EXPECT_GT(visitors.size(), 30u);
  EXPECT_GT(highest - lowest, 0.1f);
}

TEST(CharacterLook, WorkersWearTheUniformAndThePlayerStandsOut) {
  const CharacterLook a = CharacterLook::Generate(CharacterRole::Worker, Seeded(1));
  const CharacterLook b = CharacterLook::Generate(CharacterRole::Worker, Seeded(2));
  EXPECT_EQ(a.shirt, b.shirt);
  EXPECT_EQ(a.scruff, 0.0f);
  const CharacterLook player = CharacterLook::Generate(CharacterRole::Player, Seeded(3));
  // The spread between the strongest and weakest channel: a grey shirt gives 0, while (0.9, 0.2,
  // 0.1) gives 0.8 and would pass.
  const float saturation = std::max({player.shirt.r, player.shirt.g, player.shirt.b}) -
                           std::min({player.shirt.r, player.shirt.g, player.shirt.b});
  EXPECT_GT(saturation, 0.6f);
  // A random function that misbehaves still yields a person.
  const CharacterLook odd = CharacterLook::Generate(CharacterRole::Visitor, [] { return -5.0f; });
  EXPECT_GT(odd.height, 0.0f);
}

TEST(CharacterRig, PartsRideOnRealBonesAndFeetStandOnTheGround) {
  for (uint32_t seed = 0; seed < 12; ++seed) {
    const CharacterRole role = seed % 3 == 0 ? CharacterRole::Worker : CharacterRole::Visitor;
    const CharacterRig rig = CharacterRig::Build(CharacterLook::Generate(role, Seeded(seed)));
    for (const char* bone : {"root", "hips", "spine", "head", "arm_l", "arm_r", "forearm_l", "forearm_r",
                             "leg_l", "leg_r", "shin_l", "shin_r"}) {
      EXPECT_GE(rig.skeleton->Find(bone), 0) << bone;
    }
    const std::vector<glm::mat4> world = Pose(*rig.skeleton).WorldMatrices();
    float lowest = 10.0f;
    for (const BodyPart& part : rig.parts) {
      const int bone = rig.skeleton->Find(part.bone);
      ASSERT_GE(bone, 0) << part.bone;
      // The middle of the part's underside, half its height below its centre. The part's offset is
      // applied first and the bone's world matrix second. A w of 1 lets both translations count.
      const glm::vec4 bottom = world[bone] * part.offset * glm::vec4(0, -0.5f * part.size.y, 0, 1);
      lowest = std::min(lowest, bottom.y);
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-4f) << "seed " << seed;
    EXPECT_GT(rig.height, 1.4f);
    EXPECT_LT(rig.height, 2.1f);
  }
}

TEST(CharacterRig, TallerLooksMakeTallerPeople) {
  CharacterLook look;
  look.height = 0.9f;
  const float shortHeight = CharacterRig::Build(look).height;
  look.height = 1.1f;
  // A step of 0.2 in the look must add more than 0.2 to the built height, so the two are not the
  // same measure.
  EXPECT_GT(CharacterRig::Build(look).height, shortHeight + 0.2f);
}

}  // namespace
}  // namespace engine
