#include "game/economy/money_stacks/MoneyStack.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/save/ISceneLeaveSignal.h"

namespace game {

std::string MoneyStack::SaveKey() const { return Area + name(); }

void MoneyStack::Owe(int count) {
  MoneyAmount = engine::SaturatingAdd32(MoneyAmount, count);
  isQuited = false;
}

void MoneyStack::Add() {
  SpawnAndStack::Add();
  Owe(engine::SaturatingCast<int>(SpawnAmount));
}

void MoneyStack::Add(int count) {
  SpawnAndStack::Add(count);
  Owe(count);
}

void MoneyStack::AddFromPoint(engine::Transform* point) {
  SpawnAndStack::AddFromPoint(point);
  Owe(engine::SaturatingCast<int>(SpawnAmount));
}

void MoneyStack::AddFromPoint(engine::Transform* point, int count) {
  SpawnAndStack::AddFromPoint(point, count);
  Owe(count);
}

void MoneyStack::LoadAdd(int value) { Add(value); }

void MoneyStack::Collect() {
  if (Count() == 0) return;
  int value = MoneyAmount;
  if (engine::Object* first = ObjectAt(0, 0, 0)) {
    auto* banknote = first->GetComponent<MoneyStackable>();
    value = engine::SaturatingMul32(MoneyAmount, banknote != nullptr ? banknote->cost() : 0);
  }
  if (MoneyManager* money = MoneyManager::BaseInstance(world())) {
    money->OnMoneyCollectedEnd();
    money->Add(value, MoneySourceType::MoneyStack);
  }
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectMoneyIncome("CashStack", Source, MoneyStackArea, 0);
  RemoveAll();
  MoneyAmount = 0;
  isQuited = false;
  // The balance is saved as soon as it changes: the emptied stack is written at once too, so
  // that a game killed before its next pause cannot pay the same banknotes again.
  DetectQuit();
}

void MoneyStack::RemoveAll() {
  int count = Count();
  int step = MaxTweensCount != 0 ? count / MaxTweensCount : 0;
  int index = 0;
  int threshold = 0;
  // Cells in index order, x slowest and z fastest, as the plain stack empties them.
  std::vector<engine::Handle<engine::Object>> occupied;
  for (int x = 0; x < Size.x; ++x) {
    for (int y = 0; y < Size.y; ++y) {
      for (int z = 0; z < Size.z; ++z) {
        if (engine::Object* banknote = ObjectAt(x, y, z)) occupied.emplace_back(banknote);
      }
    }
  }
  for (const engine::Handle<engine::Object>& held : occupied) {
    engine::Object* banknote = held.Get();
    if (banknote == nullptr) {
      ++index;
      continue;
    }
    Remove(banknote);
    engine::Object* live = held.Get();
    if (live == nullptr) {
      ++index;
      continue;
    }
    if (index < threshold) {
      world().Destroy(*live);
    } else {
      if (auto* note = live->GetComponent<MoneyStackable>()) {
        // The stack has paid for it already.
        note->AddMoney = false;
        note->JumpIntoPlayer();
      }
      threshold += step;
    }
    ++index;
  }
}

void MoneyStack::AddToStack(engine::Object* obj) {
  // A banknote that gets a cell knows its stack, so that flying off it leaves the stack.
  if (obj != nullptr && HaveSpace()) {
    if (auto* banknote = obj->GetComponent<ObjectToStack>()) banknote->SetStack(this);
  }
  SpawnAndStack::AddToStack(obj);
}

void MoneyStack::OnCreated() {
  SpawnAndStack::OnCreated();
  if (sceneLeave_ != nullptr) {
    leaving_ = sceneLeave_->BeforeSceneLoadedSignal().AddOwned(engine::Handle<engine::Thing>(this),
                                                               [this] { DetectQuit(); });
  }
}

void MoneyStack::OnEnabled() {
  SpawnAndStack::OnEnabled();
  // The saved count is added once per stack, however often it is enabled.
  if (loadStarted_) return;
  loadStarted_ = true;
  static_cast<void>(Load());
}

engine::Task MoneyStack::Load() {
  while (_saveFeature == nullptr) co_await engine::RealMilliseconds(InjectPollMs);
  pending_ = _saveFeature->Load<int>(SaveKey(), 0, SaveFileVariant::FlopHouseSpecific);
  co_await engine::RealMilliseconds(LoadDelayMs);
  int count = pending_;
  pending_ = 0;
  UseTween = false;
  if (count != 0) LoadAdd(count);
  UseTween = true;
}

void MoneyStack::DetectQuit() {
  if (isQuited) return;
  if (_saveFeature != nullptr) {
    _saveFeature->Save(engine::SaturatingAdd32(MoneyAmount, pending_), SaveKey(),
                       SaveFileVariant::FlopHouseSpecific);
  }
  isQuited = true;
}

void MoneyStack::OnApplicationPause(bool paused) {
  SpawnAndStack::OnApplicationPause(paused);
  if (paused) DetectQuit();
}

void MoneyStack::OnApplicationQuit() {
  SpawnAndStack::OnApplicationQuit();
  DetectQuit();
}

void MoneyStack::OnDestroyed() {
  if (sceneLeave_ != nullptr && leaving_) sceneLeave_->BeforeSceneLoadedSignal().Remove(leaving_);
  SpawnAndStack::OnDestroyed();
}

void MoneyStack::Describe(engine::Schema<MoneyStack>& stack) {
  // Named first, so that a call of "Add" on a money stack finds its own add, which also counts
  // what it owes, before the plain stack's.
  stack.Operation("Add", static_cast<void (MoneyStack::*)()>(&MoneyStack::Add))
      .Operation("Add", static_cast<void (MoneyStack::*)(int)>(&MoneyStack::Add))
      .Base<SpawnAndStack>()
      .Field("MaxTweensCount", &MoneyStack::MaxTweensCount)
      .Field("MoneyAmount", &MoneyStack::MoneyAmount)
      .Field("Source", &MoneyStack::Source)
      .Field("MoneyStackArea", &MoneyStack::MoneyStackArea)
      .Service(&MoneyStack::_saveFeature)
      .Service(&MoneyStack::_analyticsFeature)
      .Service(&MoneyStack::sceneLeave_)
      .Operation("AddFromPoint",
                 static_cast<void (MoneyStack::*)(engine::Transform*)>(&MoneyStack::AddFromPoint))
      .Operation("LoadAdd", &MoneyStack::LoadAdd)
      .Operation("Collect", &MoneyStack::Collect)
      .Operation("RemoveAll", &MoneyStack::RemoveAll)
      .Operation("DetectTransaction", &MoneyStack::DetectTransaction);
}

}  // namespace game
