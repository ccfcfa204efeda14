/*
 * Checks what happens when a NavAgent is given a destination before its own enable step has run.
 * AgentWorld lays a floor and builds the walker in two phases, so that EarlySender, added first,
 * can call SetDestination during construction. The tests then step the world and compare the
 * agent's state and the crowd's count.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

/// Sends the agent beside it in its own creation step, before the agent's enable step.
class EarlySender : public Component {
 public:
  bool switchOff = false;
  bool sent = false;
  void OnCreated() override {
    sent = object().GetComponent<NavAgent>()->SetDestination({4, 0, 4});
    if (switchOff) object().SetActive(false);
  }
  static void Describe(Schema<EarlySender>& sender) { sender.Base<Component>(); }
};

struct AgentWorld {
  World world;
  AgentWorld() {
    world.types.Add<NavSurface>().Add<NavAgent>().Add<EarlySender>();
    Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<NavSurface>([](NavSurface& surface) { surface.size = {20, 0.2f, 20}; });
  }
  EarlySender& Walker(bool switchOff) {
    Object& walker = world.BeginConstruction("Walker", nullptr);
    auto& sender = walker.AddComponent<EarlySender>();
    // Has to be set before FinishConstruction, because OnCreated reads it there.
    sender.switchOff = switchOff;
    // Added before construction finishes, so the sender's OnCreated already finds the agent
    // although its enable step is still to come.
    walker.AddComponent<NavAgent>();
    world.FinishConstruction(walker);
    return sender;
  }
  Crowd& crowd() { return world.GetSystem<NavigationSystem>().crowd(); }
};

TEST(NavAgentTest, AnAgentSentInAnEarlierCreationStepJoinsTheCrowdAndWalks) {
  AgentWorld agents;
  EarlySender& sender = agents.Walker(false);
  EXPECT_TRUE(sender.sent);
  auto* agent = sender.object().GetComponent<NavAgent>();
  EXPECT_TRUE(agent->pathPending());
  EXPECT_EQ(agents.crowd().Count(), 1);
  // The bound of 300 steps, 5 s in all, ends the loop when the agent doesn't arrive.
  for (int frame = 0; frame < 300 && !agent->arrived(); ++frame) agents.world.Step(1.0f / 60);
  EXPECT_TRUE(agent->arrived());
  EXPECT_NEAR(glm::distance(sender.transform().position(), Vec3(4, 0, 4)), 0, 0.2f);
}

TEST(NavAgentTest, AnEarlyJoinerSwitchedOffBeforeItsEnableStepGivesItsPlaceBack) {
  AgentWorld agents;
  EarlySender& sender = agents.Walker(true);
  EXPECT_TRUE(sender.sent);
  agents.world.Step(1.0f / 60);
  EXPECT_EQ(agents.crowd().Count(), 0);
  sender.object().SetActive(true);
  // Switching on takes one place at once, without a step, and the step below must not add a
  // second.
  EXPECT_EQ(agents.crowd().Count(), 1);
  agents.world.Step(1.0f / 60);
  EXPECT_EQ(agents.crowd().Count(), 1);
}

}  // namespace
}  // namespace engine
