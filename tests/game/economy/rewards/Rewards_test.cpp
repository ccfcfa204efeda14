/*
 * Covers the reward numbers from the bare formula up to the components that publish and display
 * them. A formula turns an anchor and a purchase count into a reward; RewardManager takes the
 * anchor from the price of the open pad and writes the results to RewardsValueFeature, whose
 * change events reach the money bag label. RewardWorld supplies the services, the purchase
 * sequence and the manager for these tests. The first world step does the start work, and later
 * updates follow the purchase event. NumbersManipulator is tested by itself at the end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Label.h"
#include "game/boot/GameTypes.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/rewards/IDailyBonus.h"
#include "game/economy/rewards/MoneyText.h"
#include "game/economy/rewards/NumbersManipulator.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(RewardCalculateConfig, CoefficientFallsEveryFourPurchasesAndTheRewardRoundsToAHundred) {
  RewardCalculateConfig formula;
  struct Case {
    int buys;
    float coeff;
  };
  // The values fit 1.6 less 0.1 for each full four purchases: 24 purchases are six fours, giving
  // 1.0, and 43 are ten fours and a rest, giving 0.6.
  for (Case c : {Case{0, 1.6f}, {3, 1.6f}, {4, 1.5f}, {7, 1.5f}, {24, 1.0f}, {43, 0.6f}, {60, 0.1f}}) {
    EXPECT_FLOAT_EQ(formula.GetRoundedCoeff(c.buys), c.coeff) << c.buys << " purchases";
  }
  struct Reward {
    int anchor;
    int buys;
    int reward;
  };
  // Rounding goes to the nearest hundred: 250 after 5 purchases is 250 x 1.5 = 375, which becomes
  // 400, while 10 x 1.6 = 16 becomes 0.
  const Reward rewards[] = {
      {1000, 0, 1600},       {1000, 3, 1600}, {250, 5, 400}, {10, 0, 0},
      {1000, 60, 500},        // the coefficient 0.1 is below the floor of 0.5
      {kMaxInt, 0, kMaxInt},  // saturates instead of turning negative
      {-1000, 0, -1600},
  };
  for (Reward r : rewards) {
    EXPECT_EQ(formula.GetRegressedRewardAsInt(r.anchor, r.buys), r.reward) << r.anchor << " after " << r.buys;
  }
  EXPECT_TRUE(support::ExpectLog::Contains(
      engine::LogLevel::Info, "CalculatedReward: 1600 for '' with anchor 1000, buys 0, coefficient 1.6."));
  EXPECT_EQ(formula.BasicReward(1000), 1500) << "the basic reward has neither offset nor rounding";
  EXPECT_EQ(formula.BasicReward(kMaxInt), kMaxInt);
  // Converting a NaN to int is undefined in C++, so the formulas have to catch it before the cast;
  // both answer 0.
  formula.InitialCoeff = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(formula.BasicReward(1000), 0);
  EXPECT_EQ(formula.GetRegressedRewardAsInt(1000, 0), 0);

  RewardCalculateGroup group;
  group.Description = "beggar";
  EXPECT_FLOAT_EQ(group.GetRoundedCoeff(0), 1.0f) << "the record has no offset";
  // One full four lowers the coefficient from 1.0 to 0.9, so 1000 becomes 900.
  EXPECT_EQ(group.GetRegressedRewardAsInt(1000, 4), 900);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "for 'beggar' with anchor 1000, buys 4"));
}

TEST(RewardsValueFeature, ChangesAreToldOnceAndTheMoneyBagNeverReadsBelowTen) {
  RewardsValueFeature values;
  std::vector<int> anchors;
  std::vector<int> bags;
  values.OnAnchorValueChange.Add([&](int value) { anchors.push_back(value); });
  values.OnMoneyBagRewardChange.Add([&](int value) { bags.push_back(value); });
  EXPECT_EQ(values.AnchorValue(), 10);
  EXPECT_EQ(values.MoneyBagValue(), 10);
  // Equal to the starting value, so no event is raised; the list at the end holds 250 alone.
  values.SetAnchorValue(10);
  values.SetAnchorValue(250);
  values.SetAnchorValue(250);
  // The listener is told the raw 0 while both getters answer 10, so the minimum applies on reading
  // and not to what is stored. The second 0 is no change and stays silent.
  values.SetMoneyBagValue(0);
  values.SetMoneyBagValue(0);
  EXPECT_EQ(values.MoneyBagValue(), 10);
  EXPECT_EQ(values.GetMoneyBagValue(), 10);
  values.SetMoneyBagValue(1600);
  EXPECT_EQ(values.MoneyBagValue(), 1600);
  EXPECT_EQ(anchors, (std::vector<int>{250}));
  EXPECT_EQ(bags, (std::vector<int>{0, 1600}));
}

// Stands in for the daily bonus and counts the checks, so a test can tell one check from a
// repeated one.
class CountingDailyBonus : public IDailyBonus {
 public:
  void CheckDailyBonus() override { ++checks; }
  int checks = 0;
};

/// A shelter's purchase sequence with one pad open, and its reward manager.
struct RewardWorld {
  RewardWorld() {
    RegisterGameTypes(world);
    world.services.Bind<RewardsValueFeature>(&values);
    world.services.Bind<IDailyBonus>(&daily);
  }

  // Type 1 picks the regression reward, with offset, falling coefficient and rounding; type 0
  // picks the basic one. With autoUpdated false the manager does not publish the value by itself.
  static std::shared_ptr<RewardCalculateConfig> Formula(int type, bool autoUpdated = true) {
    auto formula = std::make_shared<RewardCalculateConfig>();
    formula->AutoUpdateFormulaType = type;
    formula->IsAutoUpdated = autoUpdated;
    return formula;
  }

  // Opens one pad by hand instead of letting the sequence activate itself. The price goes into
  // MaxCapacity, which the manager reads as its anchor, and must not be negative because it is
  // cast to an unsigned type. A test that never calls this has no purchase sequence at all.
  BuyingManager& Buying(int price) {
    buying = &world.CreateObject("BuyingManager").AddComponent<BuyingManager>([](BuyingManager& made) {
      made.ActivateAtStart = false;
    });
    pad = &world.CreateObject("Pad").AddComponent<BuyController>();
    pad->MaxCapacity = static_cast<uint32_t>(price);
    buying->Opened.push_back(pad);
    buying->isActive = true;
    return *buying;
  }

  // Either formula may be null. The config is assigned inside the callback, so it is in place
  // before the world's first step.
  RewardManager& Manager(std::shared_ptr<RewardCalculateConfig> bag,
                         std::shared_ptr<RewardCalculateConfig> beggar, const std::string& name = "Rewards") {
    auto config = std::make_shared<RewardManagerConfig>();
    config->MoneyBagRewardCalculate = std::move(bag);
    config->BeggarRewardCalculate = std::move(beggar);
    return world.CreateObject(name).AddComponent<RewardManager>(
        [&](RewardManager& made) { made.config = config; });
  }

  engine::World world;
  RewardsValueFeature values;
  CountingDailyBonus daily;
  BuyingManager* buying = nullptr;
  BuyController* pad = nullptr;
};

TEST(RewardManager, WorksOutTheValuesAtStartAndAtEveryOpenedStep) {
  RewardWorld rig;
  BuyingManager& buying = rig.Buying(1000);
  RewardManager& rewards = rig.Manager(RewardWorld::Formula(1), RewardWorld::Formula(0));
  std::vector<int> bags;
  std::vector<int> beggars;
  rewards.OnMoneyBagRewardCalculated.AddListener([&](int value) { bags.push_back(value); });
  rewards.OnBeggarRewardCalculated.AddListener([&](int value) { beggars.push_back(value); });
  EXPECT_EQ(RewardManager::Instance(rig.world), &rewards);
  // The first step runs the manager's start work: the pad's price of 1000 becomes the anchor, and
  // with no purchases the money bag is 1000 x 1.6 = 1600.
  rig.world.Step(0.02f);
  EXPECT_EQ(rig.values.AnchorValue(), 1000);
  EXPECT_EQ(rig.values.MoneyBagValue(), 1600);
  EXPECT_EQ(bags, (std::vector<int>{1600}));
  EXPECT_EQ(beggars, (std::vector<int>{1500})) << "the beggar's formula is the basic one";
  EXPECT_EQ(rig.daily.checks, 1);

  // The new price and count are set before OnBuy is raised, because the manager recalculates while
  // handling that event. 250 x 1.5 = 375 is published as 400, and the normalized anchor rounds 250
  // up to 300.
  rig.pad->MaxCapacity = 250;
  buying.buyedCount = 5;
  buying.OnBuy.Raise();
  EXPECT_EQ(rig.values.AnchorValue(), 250);
  EXPECT_EQ(rig.values.MoneyBagValue(), 400);
  EXPECT_EQ(rewards.GetAnchorValueNormalized(), 300);
  EXPECT_EQ(rig.daily.checks, 1) << "the daily bonus is checked once per shelter";

  // A formula that is not updated automatically is left alone, but can still be asked.
  rewards.config->MoneyBagRewardCalculate->IsAutoUpdated = false;
  rewards.config->MoneyBagRewardCalculate->AutoUpdateFormulaType = 0;
  rig.pad->MaxCapacity = 2000;
  buying.OnBuy.Raise();
  EXPECT_EQ(rig.values.AnchorValue(), 2000);
  EXPECT_EQ(rig.values.MoneyBagValue(), 400);
  // Asking works out a fresh value from the current anchor, 2000 x 1.5 = 3000 after five
  // purchases, and the published 400 stays as it was.
  EXPECT_EQ(rewards.GetMoneyBagValue(), 3000) << "always the regression reward";

  // The rewards reference must not be used after this; Instance is the way to ask whether a
  // manager is left.
  rig.world.Destroy(rewards.object());
  rig.world.Step(0.02f);
  EXPECT_EQ(RewardManager::Instance(rig.world), nullptr);
  rig.pad->MaxCapacity = 5000;
  buying.OnBuy.Raise();
  EXPECT_EQ(rig.values.AnchorValue(), 2000) << "a destroyed manager no longer listens";
}

TEST(RewardManager, ASecondManagerLeavesAndWithoutAPurchaseSequenceNothingChanges) {
  RewardWorld rig;
  RewardManager& first = rig.Manager(RewardWorld::Formula(1), nullptr);
  RewardManager& second = rig.Manager(RewardWorld::Formula(1), nullptr, "Second");
  // The second manager is removed during the step below, so its object is watched through a
  // handle, which can tell that it has gone where a reference would dangle.
  engine::Handle<engine::Object> secondObject(second.object());
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Duplicate instance detected"));
  // Announced before the step, since the error is logged while the first manager does its start
  // work without a purchase sequence.
  support::ExpectLog::Error("RewardManager: BuyingManager instance is null!");
  rig.world.Step(0.02f);
  EXPECT_FALSE(secondObject.IsAlive());
  EXPECT_EQ(RewardManager::Instance(rig.world), &first);
  EXPECT_EQ(rig.values.AnchorValue(), 10);
  EXPECT_EQ(rig.daily.checks, 0);
  EXPECT_EQ(first.GetMoneyBagValue(), 0) << "no anchor without a purchase sequence";
}

TEST(MoneyBagRewardText, ShowsTheScaledMoneyBagUntilItIsGone) {
  RewardWorld rig;
  auto& label = rig.world.CreateObject("Label").AddComponent<engine::Label>();
  auto& text = label.object().AddComponent<MoneyBagRewardText>();
  // The step lets the component find its label and subscribe to the money bag value; without it
  // the later changes would not reach the text.
  rig.world.Step(0.02f);
  EXPECT_EQ(text.textMesh.Get(), &label) << "the label on its own object";
  text.UpdateText();
  EXPECT_EQ(label.text, MoneyFormatScript::MoneyFormat(0.0f, 2)) << "1.6 x 10 rounds to 0";
  rig.values.SetMoneyBagValue(1600);
  // The text follows the change event, with no call to UpdateText: 1600 x 1.6 = 2560, shown as
  // 2600.
  EXPECT_EQ(label.text, MoneyFormatScript::MoneyFormat(2600.0f, 2)) << "2,560 to the nearest hundred";
  rig.world.Destroy(label.object());
  rig.world.Step(0.02f);
  rig.values.SetMoneyBagValue(100);  // the gone label's handler is skipped, not called
  // The dead handler is dropped from the event as well, so the count falls to 0.
  EXPECT_EQ(rig.values.OnMoneyBagRewardChange.Count(), 0u);
}

TEST(NumbersManipulator, ScalesByBothMultipliersAndHandsOnBothForms) {
  engine::World world;
  RegisterGameTypes(world);
  auto& numbers = world.CreateObject("Numbers").AddComponent<NumbersManipulator>();
  std::vector<int> whole;
  std::vector<float> fractions;
  numbers.OnGetNumberInt.AddListener([&](int value) { whole.push_back(value); });
  numbers.OnGetNumberFloat.AddListener([&](float value) { fractions.push_back(value); });
  numbers.SetNumberFloat(2.5f);
  numbers.AddNumber(1);
  numbers.SetMultiplier(-1.5f);
  // (2.5 + 1) x -1.5 = -5.25. No config is set yet, so the second multiplier acts as 1. The whole
  // form cuts towards zero and gives -5.
  numbers.GetNumberEvent();
  auto config = std::make_shared<NumbersManipulatorConfig>();
  config->beggarMultiplier = 2;
  numbers.config = config;
  // The stored number is still the unscaled 3.5, so this makes 4, and 4 x -1.5 x 2 = -12.
  numbers.AddNumber(0.5f);
  numbers.GetNumberEvent();
  // Scaled by -3 this lies far below the range of int, so the whole form stops at the lowest int
  // instead of overflowing.
  numbers.SetNumberFloat(1e30f);
  EXPECT_EQ(numbers.GetNumberInt(), std::numeric_limits<int>::lowest());
  // Two entries for two GetNumberEvent calls: setting, adding and GetNumberInt raise no event.
  EXPECT_EQ(whole, (std::vector<int>{-5, -12}));
  EXPECT_EQ(fractions, (std::vector<float>{-5.25f, -12.0f}));
}

}  // namespace
}  // namespace game
