/*
 * Exercises the small text and image components on bare objects in a world without a scene.
 * References and texts are set in the callback passed to AddComponent, then a setter is called and
 * the label, sprite, active flag or raised event is compared. Several tests also cover a missing
 * reference or an index outside the list, where the component has to keep its last good state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/kit/formatting/ChangeImage.h"
#include "game/kit/formatting/FormattingTypes.h"
#include "game/kit/formatting/MoneyTextSetter.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/formatting/UIStateController.h"
#include "game/kit/formatting/VersionTextController.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// Gives the version label a known text in place of the application's real version.
class FixedVersion : public IApplicationVersion {
 public:
  std::string Version() const override { return "1.2.3"; }
};

class TextWidgetsTest : public testing::Test {
 protected:
  TextWidgetsTest() { RegisterFormattingTypes(world.types); }

  engine::Label& NewLabel(const std::string& name) {
    return world.CreateObject(name).AddComponent<engine::Label>();
  }

  engine::World world;
};

TEST_F(TextWidgetsTest, MoneyTextWritesOnlyRealChangesBetweenPrefixAndSuffix) {
  engine::Label& label = NewLabel("Price");
  // The label and both affixes are assigned while the component is being made, before the first
  // amount arrives.
  auto& setter = label.object().AddComponent<MoneyTextSetter>([&](MoneyTextSetter& made) {
    made.moneyText = &label;
    made.prefix = "$";
    made.suffix = "!";
  });
  std::vector<std::string> raised;
  setter.OnTextChanged.AddListener([&](std::string text) { raised.push_back(text); });

  setter.SetInt(5);
  // The same amount gives the same text, so nothing is raised; the list below has three entries
  // for four calls.
  setter.SetInt(5);
  // A new modifier rewrites the current amount at once: 5 * 2 = 10.
  setter.SetModifier(2);
  setter.SetFloat(1500);
  EXPECT_EQ(raised, (std::vector<std::string>{"$5!", "$10!", "$3.00K!"}));
  EXPECT_EQ(label.text, "$3.00K!");
  // The stored amount stays unmodified at 1500, while the text shows 1500 * 2 = 3.00K.
  EXPECT_FLOAT_EQ(setter.moneyValue, 1500);
}

// Listeners get every new text even when there is no label to write it to.
TEST_F(TextWidgetsTest, MoneyTextWithoutLabelWarnsOnceAndStillRaises) {
  auto& setter = world.CreateObject("Loose").AddComponent<MoneyTextSetter>();
  int raised = 0;
  setter.OnTextChanged.AddListener([&](std::string) { ++raised; });
  setter.SetInt(1);
  setter.SetInt(2);
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(
      support::ExpectLog::Contains(engine::LogLevel::Warning, "MoneyTextSetter: moneyText is not assigned."));
}

TEST_F(TextWidgetsTest, RichTextWritesAreSafeWithoutALabel) {
  RichTextWriter::TryToWrite(nullptr, "nothing");
  RichTextWriter::TryToWrite(nullptr, "nothing", false);
  engine::Label& label = NewLabel("Cost");
  // Each channel is scaled by 255 and rounded: 0.956 gives 244, or F4. The alpha of 0.2 does not
  // appear in the tag.
  RichTextWriter::TryToWrite(&label, "12", engine::Color(0.956f, 0.431f, 0.435f, 0.2f));
  EXPECT_EQ(label.text, "<color=#F46E6F>12</color>");
  // Passing false hides the label's object, but the text is still written.
  RichTextWriter::TryToWrite(&label, "hidden", false);
  EXPECT_FALSE(label.object().activeSelf());
  EXPECT_EQ(label.text, "hidden");
}

TEST_F(TextWidgetsTest, StateControllerShowsOneStateAndFindsTheAuthoredOne) {
  std::vector<engine::Object*> states;
  for (const char* name : {"Claim", "Done", "Locked"}) {
    states.push_back(&world.CreateObject(name));
    states.back()->SetActive(false);
  }
  auto& controller = world.CreateObject("Task").AddComponent<UIStateController>([&](UIStateController& made) {
    for (engine::Object* state : states) made.states.emplace_back(state);
  });
  // No state is active when the controller is made, so there is no current index to find.
  EXPECT_EQ(controller._currentIndex, -1);

  controller.SetState(2);
  EXPECT_TRUE(states[2]->activeSelf());
  EXPECT_EQ(controller._currentIndex, 2);

  // Someone else switched the look: the switch starts from what is really shown.
  states[2]->SetActive(false);
  states[0]->SetActive(true);
  // The recorded index is still 2 while state 0 is showing. Hiding only the recorded state would
  // leave two states visible.
  controller.SetState(1);
  EXPECT_FALSE(states[0]->activeSelf());
  EXPECT_TRUE(states[1]->activeSelf());

  // One past the last index: the call warns and leaves both the shown state and the index alone.
  controller.SetState(3);
  EXPECT_TRUE(
      support::ExpectLog::Contains(engine::LogLevel::Warning, "UIStateController: Invalid state index 3"));
  EXPECT_TRUE(states[1]->activeSelf());
  EXPECT_EQ(controller._currentIndex, 1);
}

TEST_F(TextWidgetsTest, ImageSwitchIgnoresIndicesOutsideTheList) {
  auto& image = world.CreateObject("Icon").AddComponent<engine::ImageView>();
  image.sprite = "start";
  auto& change = image.object().AddComponent<ChangeImage>([&](ChangeImage& made) {
    made.imageScript = &image;
    made.images = {"off", "on"};
  });
  change.SetSprite(1);
  EXPECT_EQ(image.sprite, "on");
  // With two images only 0 and 1 are valid, so this call and the next keep the current sprite.
  change.SetSprite(2);
  change.SetSprite(-1);
  EXPECT_EQ(image.sprite, "on");
}

TEST_F(TextWidgetsTest, VersionLabelUsesItsOwnLabelOrRemovesItself) {
  FixedVersion version;
  // Bound under the interface before any version label is made, since the first one has its text
  // as soon as it is added.
  world.services.Bind<FixedVersion, IApplicationVersion>(&version);
  engine::Label& label = NewLabel("Version");
  auto& withLabel = label.object().AddComponent<VersionTextController>(
      [](VersionTextController& made) { made.versionText = "v"; });
  EXPECT_EQ(label.text, "v1.2.3");
  EXPECT_EQ(withLabel.text.Get(), &label);

  engine::Object& bare = world.CreateObject("Bare");
  bare.AddComponent<VersionTextController>();
  // The component without a label is gone after one step, while its object stays.
  world.Step(0.016f);
  EXPECT_EQ(bare.GetComponent<VersionTextController>(), nullptr);
}

}  // namespace
}  // namespace game
