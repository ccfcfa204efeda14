/*
 * Checks the JSON loaders on two kinds of input: small documents written inline, some with a
 * deliberate mistake, and the animation files in the content folder. A failed load gives a null
 * pointer and a logged message, so the mistake tables announce the message first and then expect
 * null. Clips have to be in a ClipLibrary before a controller is loaded, because a controller's
 * states look up their clips there by name. The content tests fill that library in SetUp and then
 * drive the loaded controllers through an AnimatorInstance on the standard character skeleton.
 */
#include "engine/animation/AnimationLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/animation/AnimatorInstance.h"
#include "engine/animation/CharacterRig.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

const std::filesystem::path kContent = std::filesystem::path(SHELTER_CONTENT_DIR) / "animation";

// A file that cannot be opened gives an empty string here, not an error, so a wrong path only
// shows once the loader is handed the text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(AnimationLoader, ReadsAClipWithChannelsInterpolationAndEvents) {
  const auto clip = LoadClip(R"({
    "name": "Wave", "length": 1, "loop": true,
    "channels": { "arm_r": { "interpolation": "step",
                             "rotation": [[0, [0, 0, 0]], [0.5, [0, 0, 90]]],
                             "position": [[0, [0, 0.1, 0]]] } },
    "events": [{ "time": 0.5, "handler": "Wave" }, { "time": 0.5, "handler": "Wave" }] })",
                             "wave.json");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Wave");
  EXPECT_TRUE(clip->Loops());
  const BoneChannel* arm = clip->FindChannel("arm_r");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->interpolation, Interpolation::Step);
  // 0.75 lies past the last key of both tracks, so each holds its final value: 90 degrees from the
  // key at 0.5, and 0.1 from the single position key at 0.
  const BoneTransform sampled = arm->Sample(0.75f, BoneTransform{});
  // Turning (0, -1, 0) by 90 degrees about z gives (1, 0, 0). This also pins the unit: rotation
  // keys in the file are x, y, z angles in degrees.
  const glm::vec3 hand = sampled.rotation * glm::vec3(0, -1, 0);
  EXPECT_NEAR(hand.x, 1.0f, 1e-5f) << "90 degrees about z swings a hanging limb out to +x";
  EXPECT_NEAR(sampled.translation.y, 0.1f, 1e-6f);
  // The two events share both time and handler, so they collapse into one.
  EXPECT_EQ(clip->Events().size(), 1u);
}

TEST(AnimationLoader, MistakesNameTheSourceAndTheField) {
  // The path in a message starts with the clip's name once that is known, and with "clip" before
  // that. Indexes count from 0: scale[0][1] is the first key's second element, its value, where
  // [0][0] would be its time. Text that does not parse has no field to name, so only the start of
  // the parser's own message is given.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"length": 1})", "clip: missing \"name\""},
      {R"({"name": "A", "length": 0})", "A.length: must be above 0"},
      {R"({"name": "A", "length": 1, "channels": {"arm": {"rotation": [[0.5, [0,0,0]], [0.2, [0,0,0]]]}}})",
       "A.channels.arm.rotation[1]: key times must increase"},
      {R"({"name": "A", "length": 1, "channels": {"arm": {"position": [[2, [0,0,0]]]}}})",
       "A.channels.arm.position[0]: key time lies outside the clip"},
      {R"({"name": "A", "length": 1, "channels": {"arm": {"interpolation": "cubic"}}})",
       "A.channels.arm.interpolation"},
      {R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})", "A.events[0]: missing \"handler\""},
      {R"({"name": "A", "length": 1, "channels": {"arm": {"scale": [[0, [1, 1]]]}}})",
       "A.channels.arm.scale[0][1]: expected [x, y, z]"},
      {R"({"name": )", "[json.exception.parse_error"},
  };
  for (const auto& [json, message] : cases) {
    // The expectation goes in before the load that logs it. The source name passed to LoadClip
    // comes first in the message, ahead of the field path.
    support::ExpectLog::Error(std::string("broken.json: ") + message);
    EXPECT_EQ(LoadClip(json, "broken.json"), nullptr) << json;
  }
}

TEST(AnimationLoader, ControllerReferencesAreCheckedAtLoad) {
  // The library holds just "Idle", so that name resolves in the cases below and "Yawn" does not.
  ClipLibrary clips;
  clips.Add(std::make_shared<AnimationClip>("Idle", 1.0f, true));
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "C", "layers": [{"name": "Base", "default": "Idle",
           "states": [{"name": "Idle", "clip": "Yawn"}]}]})",
       "C.layers[0].states[0].clip: no clip named 'Yawn'"},
      {R"({"name": "C", "layers": [{"name": "Base", "default": "Nap",
           "states": [{"name": "Idle", "clip": "Idle"}]}]})",
       "unknown default state 'Nap'"},
      {R"({"name": "C", "parameters": [{"name": "Go", "type": "bool"}],
           "layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle", "clip": "Idle"}],
           "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go", "mode": "trigger"}]}]}]})",
       "condition does not suit parameter 'Go'"},
      {R"({"name": "C", "parameters": [{"name": "Go", "type": "switch"}], "layers": []})",
       "C.parameters[0].type: expected float, int, bool or trigger"},
  };
  for (const auto& [json, message] : cases) {
    support::ExpectLog::Error(message);
    EXPECT_EQ(AnimationLoader::LoadController(json, "c.json", clips), nullptr) << json;
  }
}

// Everything under content/animation loads, every channel drives a bone of the character
// skeleton, and the controllers offer the parameters and states the game sets by name.
class AnimationContent : public testing::Test {
 protected:
  // Every entry in the folder is read as a clip, so a stray file there fails these tests. A failed
  // assertion here also keeps the test body from running, which spares it a half-filled library.
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "clips")) {
      auto clip = LoadClip(ReadFile(entry.path()), entry.path().filename().string());
      ASSERT_NE(clip, nullptr) << entry.path();
      clips_.Add(clip);
    }
  }

  // Relies on SetUp having filled clips_. The result is null when the file does not load, so
  // callers assert on it before building an animator.
  std::shared_ptr<AnimatorController> Controller(const char* file) {
    return AnimationLoader::LoadController(ReadFile(kContent / "controllers" / file), file, clips_);
  }

  ClipLibrary clips_;
};

TEST_F(AnimationContent, ClipsCoverEveryActivityAndDriveRealBones) {
  for (const char* name : {"Idle", "Walk", "Run", "Carry", "Sit", "Sleep", "Work", "Eat", "Shower", "Fight",
                           "Electrocut", "Drunk", "Dance", "Cheer"}) {
    EXPECT_NE(clips_.Find(name), nullptr) << name;
  }
  // Find gives a bone's index, and a negative number for a name the skeleton lacks.
  const auto skeleton = CharacterRig::StandardSkeleton();
  for (const auto& [name, clip] : clips_.All()) {
    for (const BoneChannel& channel : clip->Channels()) {
      EXPECT_GE(skeleton->Find(channel.bone), 0) << name << " drives unknown bone " << channel.bone;
    }
  }
}

TEST_F(AnimationContent, PlayerBlendsBySpeadAndCarriesOnTheArmsOnly) {
  const auto controller = Controller("player.json");
  ASSERT_NE(controller, nullptr);
  AnimatorInstance player(controller, CharacterRig::StandardSkeleton());
  // Parameter names are matched letter for letter, so the spelling here and in the controller file
  // have to change together.
  EXPECT_TRUE(player.HasParameter("Spead", ParameterType::Float));
  EXPECT_TRUE(player.HasParameter("Carry", ParameterType::Bool));
  player.SetFloat("Spead", 5.0f);
  player.SetBool("Carry", true);
  int footsteps = 0;
  // Sixty steps of 1/60 s play about one second, in which at least three footsteps must be
  // reported.
  for (int frame = 0; frame < 60; ++frame) {
    for (const AnimatorEvent& event : player.Update(1.0f / 60.0f).events)
      footsteps += event.handler == "Footstep";
  }
  EXPECT_EQ(player.CurrentState(1), "Carry");
  EXPECT_GE(footsteps, 3);
  // The run swings the legs while the carry holds both arms forward.
  const glm::vec3 hand = player.CurrentPose().Find("arm_l")->rotation * glm::vec3(0, -1, 0);
  // The hand direction has length 1, so z above 0.8 puts the arm within about 37 degrees of
  // straight forward.
  EXPECT_GT(hand.z, 0.8f);
}

TEST_F(AnimationContent, BotsReactToTheGamesParameters) {
  const auto controller = Controller("bot.json");
  ASSERT_NE(controller, nullptr);
  AnimatorInstance bot(controller, CharacterRig::StandardSkeleton());
  const std::pair<const char*, ParameterType> parameters[] = {
      {"Speed", ParameterType::Float},        {"Drunk", ParameterType::Bool},
      {"Carry", ParameterType::Bool},         {"Act", ParameterType::Trigger},
      {"SetDefault", ParameterType::Trigger}, {"Idle", ParameterType::Trigger},
      {"Taser", ParameterType::Bool},         {"Walk", ParameterType::Bool}};
  for (const auto& [name, type] : parameters) EXPECT_TRUE(bot.HasParameter(name, type)) << name;
  EXPECT_EQ(bot.CurrentState(), "Idle");
  bot.SetBool("Walk", true);
  bot.SetBool("Drunk", true);
  bot.Update(0.1f);
  EXPECT_EQ(bot.CurrentState(), "DrunkWalk");
  bot.SetBool("Taser", true);
  // The trigger is set while Taser is still true, and two updates must pass without it ending the
  // shock or being lost.
  bot.SetTrigger("SetDefault");
  bot.Update(0.1f);
  bot.Update(0.1f);
  EXPECT_EQ(bot.CurrentState(), "Electrocut") << "resetting must wait until the shock is over";
  bot.SetBool("Taser", false);
  bot.SetBool("Walk", false);
  bot.Update(0.1f);
  EXPECT_EQ(bot.CurrentState(), "Idle");
  // Play enters the state directly, with no transition needed, and returns false for a state it
  // does not know.
  ASSERT_TRUE(bot.Play("Sleep"));
  bot.SetTrigger("Idle");
  bot.Update(0.1f);
  EXPECT_EQ(bot.CurrentState(), "Idle");
  EXPECT_FALSE(bot.IsTriggerSet("SetDefault"))
      << "the reset waited for the shock to end and was then used up";
}

}  // namespace
}  // namespace engine
