#pragma once

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/CarryTypes.h"
#include "game/economy/stacks/StackTypes.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/movement/MovementTypes.h"
#include "game/kit/tags/ConnectController.h"
#include "game/kit/tags/TagTypes.h"
#include "game/kit/tags/Tags.h"
#include "platform/device/MemoryStorage.h"

namespace economy_test {

/// A shelter scene with the save store in memory, three kinds of item, and helpers that make
/// carriers (a carry with its hand point) and items (tagged, with a top point of their height).
struct CarryRig {
  engine::World world;
  platform::MemoryStorage storage;
  std::shared_ptr<game::Tag> towel = std::make_shared<game::Tag>("Towel");
  std::shared_ptr<game::Tag> clean = std::make_shared<game::Tag>("Clean");
  std::shared_ptr<game::Tag> ticket = std::make_shared<game::Tag>("Ticket");
  std::shared_ptr<game::Tag> clothes = std::make_shared<game::Tag>("Clothes");

  CarryRig() {
    game::RegisterTagTypes(world.types);
    game::RegisterActionTypes(world.types);
    game::RegisterMovementTypes(world.types);
    game::RegisterCarryTypes(world.types);
    game::RegisterStackTypes(world.types);
    world.buildList = {"FlopHouse1"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.LoadScene("FlopHouse1");
  }

  game::ISaveFeature& saves() { return *world.services.Get<game::ISaveFeature>(); }

  /// A carrier named `name` whose hand point "Holder" sits 1 above it.
  game::Carry& Carrier(const std::string& name = "Worker", int capacity = 3) {
    engine::Object& body = world.CreateObject(name);
    engine::Object& hand = world.CreateObject("Holder", &body.transform());
    hand.transform().SetLocalPosition({0, 1, 0});
    auto& holder = hand.AddComponent<game::ConnectController>();
    auto& carry = body.AddComponent<game::Carry>([&](game::Carry& made) {
      made.defaultMaxCapacity = capacity;
      made.maxCapacity = capacity;
      made.Handler = &holder;
    });
    world.services.Inject(&carry);
    return carry;
  }

  /// An item of the given kinds (first kind first) that lets the next one sit `height` above it.
  engine::Object& Item(std::initializer_list<std::shared_ptr<game::Tag>> kinds, float height = 0.25f,
                       engine::Vec3 at = {5, 0, 5}) {
    engine::Object& item = world.CreateObject("Item");
    item.transform().SetPosition(at);
    item.AddComponent<game::Tags>([&](game::Tags& tags) { tags._tags = kinds; });
    engine::Object& top = world.CreateObject("Top", &item.transform());
    top.transform().SetLocalPosition({0, height, 0});
    item.AddComponent<game::CarryingObject>(
        [&](game::CarryingObject& made) { made.NextObjectPosition = &top.transform(); });
    return item;
  }

  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0f / 60);
  }
};

}  // namespace economy_test
