/*
 * Checks one-shot subscriptions, keyed component lookup and the lettered work steps. Two small
 * components record the calls that reach them, so a test can compare the whole list, order
 * included, with what it expects. Tests that destroy an object step the world once before they
 * look again, so that the removal has been carried out.
 */
#include "game/kit/helpers/OneTimeSubscribeHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/kit/helpers/IWork.h"
#include "game/kit/helpers/ObjectReferenceManager.h"
#include "game/kit/helpers/TransformExtension.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// Target for authored calls. Describe publishes Note under its name, which is what lets
// FindOperation return it and an event list reach it without a code listener.
class Recorder : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Note(std::string text) { calls.push_back(std::move(text)); }
  static void Describe(engine::Schema<Recorder>& recorder) {
    recorder.Base<engine::Component>().Operation("Note", &Recorder::Note);
  }
};

/// A work point that notes which lettered step ran and for whom.
class NotingWork : public engine::Component, public IWork {
 public:
  std::vector<std::string> steps;
  void ActivateA(engine::Transform& target) override { steps.push_back("A " + target.object().name); }
  void ActivateB(engine::Transform& target) override { steps.push_back("B " + target.object().name); }
  void ActivateC(engine::Transform& target) override { steps.push_back("C " + target.object().name); }
  void ActivateD(engine::Transform& target) override { steps.push_back("D " + target.object().name); }
  static void Describe(engine::Schema<NotingWork>& work) { work.Base<engine::Component>(); }
};

// Covers re-entry. Raise(1) runs the first handler, which logs 1 and raises 2; that nested pass
// skips the handler already spent and runs the second with 2. Both are then spent, so Raise(5)
// finds nothing to run. A handler has to be marked spent before it is called, not after.
TEST(OneTimeSubscribeTest, EachHandlerRunsOnceInOrderEvenWhenItRaisesTheListAgain) {
  engine::Signal<int> signal;
  std::vector<std::string> order;
  OneTimeSubscribeHandler::OneTimeSubscribe(signal, [&](int value) {
    order.push_back("first " + std::to_string(value));
    signal.Raise(value + 1);  // would run this handler again, without end, if it were not spent
  });
  OneTimeSubscribeHandler::OneTimeSubscribe(
      signal, [&](int value) { order.push_back("second " + std::to_string(value)); });
  signal.Raise(1);
  signal.Raise(5);
  // The nested raise saw the second handler (still waiting); the outer raise skips it afterwards.
  EXPECT_EQ(order, (std::vector<std::string>{"first 1", "second 2"}));
  EXPECT_TRUE(signal.Empty());
}

TEST(OneTimeSubscribeTest, EventListsKeepAuthoredCallsAndDropCodeListenersOnInvokeAndClear) {
  engine::World world;
  auto& recorder = world.CreateObject("Recorder").AddComponent<Recorder>();
  engine::EventList<std::string> list;
  // An authored call is an entry in the list's own data, bound by operation name and argument
  // kind, unlike a listener added from code. Both must match what Recorder describes.
  list.calls.push_back({engine::Handle<engine::Thing>(&recorder),
                        "Note",
                        recorder.type().FindOperation("Note", engine::ValueKind::Text),
                        {},
                        true});
  int once = 0;
  int kept = 0;
  OneTimeSubscribeHandler::OneTimeSubscribe(list, [&](std::string) { ++once; });
  list.AddListener([&](std::string) { ++kept; });
  list.Invoke("a");
  list.Invoke("b");
  // The one-shot took "a" and was gone before "b", while the lasting listener saw both.
  EXPECT_EQ(once, 1);
  EXPECT_EQ(kept, 2);

  // "c" still reaches the code listener, taking kept from 2 to 3, and then the listener is
  // dropped: "d" arrives at the authored call alone.
  OneTimeSubscribeHandler::InvokeAndClear(list, std::string("c"));
  list.Invoke("d");
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a", "b", "c", "d"}));

  engine::Signal<> plain;
  int plainCalls = 0;
  plain.Add([&] { ++plainCalls; });
  OneTimeSubscribeHandler::InvokeAndClear(plain);
  OneTimeSubscribeHandler::InvokeAndClear(plain);
  EXPECT_EQ(plainCalls, 2);  // a plain callback list keeps its handlers
}

TEST(OneTimeSubscribeTest, AnOwnedHandlerIsDroppedWithItsOwner) {
  engine::World world;
  engine::Object& owner = world.CreateObject("Owner");
  engine::EventList<> list;
  int calls = 0;
  // The last argument ties the waiting handler to an owner. Once that object is destroyed the
  // handler must not run, even though it has not been spent.
  OneTimeSubscribeHandler::OneTimeSubscribe(
      list, [&] { ++calls; }, engine::Handle<engine::Thing>(&owner));
  world.Destroy(owner);
  world.Step(0.016f);
  list.Invoke();
  EXPECT_EQ(calls, 0);
}

TEST(ComponentRegistryTest, FindsByExactNameAndTypeAndLogsMissingEntries) {
  engine::World world;
  auto& recorder = world.CreateObject("Recorder").AddComponent<Recorder>();
  auto& gone = world.CreateObject("Gone").AddComponent<Recorder>();
  auto& registry = world.CreateObject("Registry").AddComponent<ObjectReferenceManager>();
  // "Recorder" is listed twice, the second time for a component that is destroyed before the
  // lookups, so the live one has to come back.
  registry.references = {{"Recorder", &recorder}, {"Gone", &gone}, {"Recorder", &gone}};
  world.Destroy(gone.object());
  world.Step(0.016f);

  EXPECT_EQ(registry.FindScriptByKey<Recorder>("Recorder"), &recorder);
  // The key exists but holds another type: the result is null, and no error is expected for it.
  EXPECT_EQ(registry.FindScriptByKey<ObjectReferenceManager>("Recorder"), nullptr);
  // Keys are compared with case, so "recorder" is a missing entry. The expected message is
  // announced before the lookup that logs it.
  support::ExpectLog::Error("Can`t find object with name: recorder");
  EXPECT_EQ(registry.FindScriptByKey<Recorder>("recorder"), nullptr);
  // The entry is still in the list, but its component went with its object, so it is reported like
  // an absent key.
  support::ExpectLog::Error("Can`t find object with name: Gone");
  EXPECT_EQ(registry.FindScriptByKey<Recorder>("Gone"), nullptr);
}

TEST(ComponentRegistryTest, LetteredWorkStepsReachTheWorkPointOnly) {
  engine::World world;
  auto& work = world.CreateObject("Stove").AddComponent<NotingWork>();
  engine::Transform& bare = world.CreateObject("Bare").transform();
  TransformExtension::ActivateWorkA(&work.transform());
  TransformExtension::ActivateWorkB(&work.transform());
  TransformExtension::ActivateWorC(&work.transform());
  TransformExtension::ActivateWorD(&work.transform());
  // A transform without a work point and a null transform are both ignored, which leaves the four
  // recorded steps unchanged.
  TransformExtension::ActivateWorkA(&bare);
  TransformExtension::ActivateWorkA(nullptr);
  EXPECT_EQ(work.steps, (std::vector<std::string>{"A Stove", "B Stove", "C Stove", "D Stove"}));
}

}  // namespace
}  // namespace game
