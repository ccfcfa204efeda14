#pragma once

#include <glm/geometric.hpp>

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/kit/tags/Tag.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/bots/BotWorld.h"

namespace game::test {

/// A source that hands out a stock of items, as a stack or a dispenser does for a worker.
class FakeSource : public engine::Component, public IObjectGiver {
 public:
  int stock = 0;
  void GiveToCarry(engine::Transform*) override {}
  bool CanGive() const override { return stock > 0; }
  engine::Signal<>& OnCanGive() override { return canGive; }
  engine::Signal<>& OnCantGive() override { return cantGive; }
  engine::Signal<>& OnGive() override { return give; }
  void Restock(int items) {
    stock += items;
    canGive.Raise();
  }
  static void Describe(engine::Schema<FakeSource>& source) { source.Base<engine::Component>(); }

  engine::Signal<> canGive, cantGive, give;
};

/// A sink with room for a number of items, as a stack or a getter is for a worker.
class FakeSink : public engine::Component, public IObjectGetter {
 public:
  int room = 0;
  void AddFromCarry(engine::Transform*) override {}
  bool CanGet() const override { return room > 0; }
  engine::Signal<>& OnCanGet() override { return canGet; }
  engine::Signal<>& OnCantGet() override { return cantGet; }
  engine::Signal<>& OnAdd() override { return add; }
  void MakeRoom(int items) {
    room += items;
    canGet.Raise();
  }
  void Take() {
    if (--room == 0) cantGet.Raise();
  }
  static void Describe(engine::Schema<FakeSink>& sink) { sink.Base<engine::Component>(); }

  engine::Signal<> canGet, cantGet, add;
};

/// The bots' floor with what workers need: carries, tags, and item moves done by hand in
/// place of the scene's transfer components.
struct WorkerWorld : BotWorld {
  WorkerWorld() { world.types.Add<Carry>().Add<Tags>().Add<FakeSource>().Add<FakeSink>(); }

  /// A worker bot with a carry of `capacity`; `add` puts the worker component on it.
  template <typename Add>
  engine::Object& WorkerBot(const char* name, engine::Vec3 position, int capacity, Add&& add) {
    engine::Object& bot = world.BeginConstruction(name, nullptr);
    bot.transform().SetPosition(position);
    bot.AddComponent<engine::NavAgent>().speed = 4;
    bot.AddComponent<BotNavigation>();
    bot.AddComponent<Tags>();
    if (capacity > 0) {
      Carry& carry = bot.AddComponent<Carry>();
      carry.maxCapacity = carry.defaultMaxCapacity = capacity;
    }
    add(bot);
    world.FinishConstruction(bot);
    return bot;
  }

  template <typename T>
  T& Place(const char* name, engine::Vec3 position) {
    return Point(name, position).object().AddComponent<T>();
  }

  std::shared_ptr<Tag> MakeTag(const std::string& name) { return std::make_shared<Tag>(name); }

  engine::Object& Item(const std::shared_ptr<Tag>& kind) {
    engine::Object& item = world.CreateObject("Item");
    item.AddComponent<Tags>().AddTag(kind);
    return item;
  }

  static bool Near(const engine::Object& bot, const engine::Transform& place, float within = 0.6f) {
    engine::Vec3 d = bot.transform().position() - place.position();
    d.y = 0;
    return glm::length(d) <= within;
  }
  /// Steps until the bot stands within reach of `place`, walking or not.
  bool Reach(const engine::Object& bot, const engine::Transform& place, double seconds = 15) {
    return StepUntil([&] { return Near(bot, place); }, seconds);
  }
  /// Steps until the bot has arrived at `place` and stands there.
  bool WalkUntilAt(const engine::Object& bot, const engine::Transform& place, double seconds = 15) {
    return StepUntil([&] { return Near(bot, place) && !bot.GetComponent<BotNavigation>()->isMoving(); },
                     seconds);
  }
};

}  // namespace game::test
