/*
 * Runs a banknote's collection on top of the flight in ObjectToStack. The call at the top of the
 * flight pays, and the one at its end takes the note off the world's tip list and schedules its
 * destruction.
 */
#include "game/economy/money_stacks/MoneyStackable.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/kit/tags/Tags.h"

namespace game {

std::vector<engine::Handle<MoneyStackable>>& MoneyStackable::MoneyTips(engine::World& world) {
  return world.Statics<MoneyTipsStatics>().MoneyTips;
}

void MoneyStackable::OnCreated() {
  // The tag is tested just once, here, so a note tagged later does not join the list.
  if (TagManager::HasTag(&transform(), std::string(TipTag))) MoneyTips(world()).push_back(this);
  ObjectToStack::OnCreated();
}

void MoneyStackable::OnCollectStart() {
  if (AddMoney) {
    // A world without a money manager skips the payment, but CollectStart below still fires.
    if (MoneyManager* money = MoneyManager::BaseInstance(world())) {
      money->Add(_cost, sourceType);
      money->AddCollected(source, area, sourceLevel);
    }
  }
  CollectStart.Invoke();
}

void MoneyStackable::OnCollectEnd() {
  OnCollect.Invoke();
  LeaveTips();
  world().DestroyAfter(object(), LingerSeconds);
}

void MoneyStackable::LeaveTips() {
  // Dead handles are swept out too, since a note destroyed before its flight ends does not get
  // here to remove itself.
  std::erase_if(MoneyTips(world()), [this](const engine::Handle<MoneyStackable>& tip) {
    return tip.Get() == this || !tip.IsAlive();
  });
}

void MoneyStackable::Describe(engine::Schema<MoneyStackable>& banknote) {
  banknote.Base<ObjectToStack>()
      .Field("cost", &MoneyStackable::_cost)
      .Field("AddMoney", &MoneyStackable::AddMoney)
      .Field("sourceType", &MoneyStackable::sourceType)
      .Field("OnCollect", &MoneyStackable::OnCollect)
      .Field("CollectStart", &MoneyStackable::CollectStart)
      .Field("source", &MoneyStackable::source)
      .Field("area", &MoneyStackable::area)
      .Field("sourceLevel", &MoneyStackable::sourceLevel)
      .Operation("SetCost", &MoneyStackable::SetCost)
      .Operation("cost", &MoneyStackable::cost);
}

}  // namespace game
