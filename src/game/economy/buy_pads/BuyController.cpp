/*
 * Collects a pad's price from the player's balance in timed chunks and runs the purchase once the
 * pad is full. PlayerOn sets the earliest time of payment, Add picks the chunk, and GetMoney
 * charges it and passes the paid sum to the base class's progress. Activate saves the purchase,
 * runs the unlocks and moves the purchase sequence on. Load repeats just the unlocks for a pad
 * bought earlier. SetConfig has to come before SetIndex, which reads the config.
 */
#include "game/economy/buy_pads/BuyController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/buy_pads/BuyControllerData.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/economy/video_placements/BuyingHelper.h"
#include "game/framework/utils/StringExtensions.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementController.h"

namespace game {

// Grows more slowly than the price, so dear pads take more ticks. A price of 1000 gives 1000 /
// (6.91 * 3) = 48.2, so 48 a tick. A price of 2 gives 0.96, which the lower bound lifts to 1 so
// that a payment still moves forward.
int BuyController::SmartChunk(uint32_t price) {
  // Single precision on purpose: the chunk sizes are part of how the pads feel.
  float value = static_cast<float>(price);
  float chunk = value / (std::log(value) * static_cast<float>(SMART_VALUE));
  return std::max(1, engine::SaturatingCast<int>(chunk));
}

void BuyController::OnCreated() { resetTesxt(); }

void BuyController::OnStart() {
  engine::Transform* found = Player::GetTransform(world());
  player = found;
  if (found == nullptr) return;
  engine::Transform* holder = found->Find("Holder");
  _PlayerHandler = holder != nullptr ? holder : found;
}

void BuyController::PlayerOn(engine::Transform*) { _nextSpawTime = world().time.time + StayTimeToActivate; }

// The smart chunk is worked out from the full price, not from what is left, so it stays the same
// through the payment and GetMoney trims the last one.
void BuyController::Add(int value) {
  if (world().time.time < _nextSpawTime || activated) return;
  int chunk = SmartBuyValue ? SmartChunk(MaxCapacity) : value;
  GetMoney(chunk);
  // The next time is counted from the scheduled time rather than from now, so a late tick does not
  // slow the payment. A jump of 0.3 s at density 5 gives a chunk every 0.06 s.
  _nextSpawTime += MoneyJump.duration / density;
}

// Charges up to `value`, bounded by both the balance and the unpaid rest. With 500 left and a
// chunk of 48, a balance of 30 pays 30. With 20 left and a balance of 300 it pays 20.
void BuyController::GetMoney(int value) {
  MoneyManager* money = MoneyManager::BaseInstance(world());
  uint64_t balance = money != nullptr ? money->Money() : 0;
  auto residueLeft = static_cast<uint64_t>(std::max(0, residue()));
  uint64_t cost = 0;
  // An empty balance still asks for 1 while something is owed, and CanBuy decides on it. A cost of
  // 0 arises here when nothing is left to pay.
  if (balance < 1) {
    cost = std::min<uint64_t>(1, residueLeft);
  } else if (value >= 1 && balance <= static_cast<uint64_t>(value)) {
    cost = std::min(balance, residueLeft);
  } else {
    cost = value < 0 ? 0 : std::min(static_cast<uint64_t>(value), residueLeft);
  }
  bool affordable = money != nullptr ? money->CanBuy(cost) : cost == 0;
  if (!affordable) return;
  // This check stands before Buy so that a player walking across the pad loses no money. Moving
  // also starts the waiting time again.
  if (!PlayerStandsStill()) {
    _nextSpawTime = world().time.time + StayTimeToActivate;
    return;
  }
  // The charge comes before the progress, so a refused one leaves the pad as it was.
  if (money != nullptr && !money->Buy(cost)) return;
  AnimateMoneyAddition();
  // The base version is named on purpose: this class's own Add would come back into GetMoney.
  ProgressActivator::Add(static_cast<int>(cost));
  resetTesxt();
}

// A missing player or movement component counts as standing still, so that payment is not blocked
// by it.
bool BuyController::PlayerStandsStill() {
  engine::Transform* who = player.Get();
  if (who == nullptr) who = Player::GetTransform(world());
  if (who == nullptr) return true;
  auto* movement = who->object().GetComponent<TopDownCharacterMovementController>();
  return movement == nullptr || movement->IsZeroMagnitude();
}

// Fills the pad without touching the balance, the waiting time or the standing check.
void BuyController::ForceGetMoney(int value) {
  ProgressActivator::Add(value);
  resetTesxt();
}

void BuyController::SetIndex(int index) {
  _index = index;
  auto* helper = object().GetComponent<BuyingHelper>();
  if (helper == nullptr) return;
  helper->SetEnabled(true);
  // With the default threshold of 10, index 9 switches the helper off and index 10 leaves it on.
  // Without a config it stays on.
  if (_config && index < _config->buyingHelperOpenId) helper->SetEnabled(false);
}

void BuyController::SetConfig(std::shared_ptr<BuyControllerConfig> config) {
  _config = std::move(config);
  if (_config) MoneyJump.duration = _config->moneyJumpDuration;
}

void BuyController::resetTesxt() {
  if (engine::WorldText* label = PriceText.Get())
    label->SetText("$" + MoneyFormatScript::MoneyFormat(residue(), 2));
}

void BuyController::OnCapacitySetetd() {
  ProgressActivator::OnCapacitySetetd();
  resetTesxt();
}

void BuyController::AnimateMoneyAddition() {
  // Set even when no banknote can be made, because Add spaces its chunks by this duration.
  MoneyJump.duration = _config ? _config->moneyJumpDuration : 0.2f;
  if (_assets == nullptr || MoneyPrefab.empty()) return;
  engine::Transform* from = _PlayerHandler.Get();
  if (from == nullptr) from = &transform();
  engine::Random& random = world().random;
  engine::Quat spin = engine::QuatFromEuler(
      {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
  engine::Object* note = _assets->Instantiate(MoneyPrefab, from->position(), spin);
  if (note == nullptr) return;
  // The callback keeps a handle instead of the pointer, since the banknote may be gone by the time
  // the jump completes.
  engine::Handle<engine::Object> held(note);
  engine::World* where = &world();
  TweenOverloads::DOJump(note->transform(), transform().position(), MoneyJump).OnComplete([held, where] {
    if (engine::Object* done = held.Get()) where->Destroy(*done);
  });
  // A jump cut short (its pad gone) still leaves no banknote behind.
  world().DestroyAfter(*note, MoneyJump.duration + 1.0);
}

void BuyController::DestroyCollider() {
  if (auto* collider = object().GetComponent<engine::Collider>()) world().Destroy(*collider);
}

// The order matters: the purchase is saved first, then the unlocks run, then the sequence
// advances, so code reached from the later steps already finds the pad bought.
void BuyController::Activate(engine::Transform* t) {
  if (CameraManager* camera = CameraManager::Instance(world())) camera->RemoveFromShowList(&transform());
  _data = object().GetComponent<BuyControllerData>();
  DestroyCollider();
  // Besides saving the flag, this deletes the saved part payment and keeps a later Load from
  // running the unlocks a second time.
  if (_data != nullptr) _data->SetBuyed(true);
  if (_dailyTaskFeature != nullptr) {
    _dailyTaskFeature->TryProgressTask("room_upgrade", 1);
    if (!StringExtensions::IsNullOrEmpty(UnlockedTaskId)) _dailyTaskFeature->UnlockTask(UnlockedTaskId);
  }
  _isActivate = true;
  if (CameraManager* camera = CameraManager::Instance(world());
      ShowObjects && !PointsToShowOnBuy.empty() && camera != nullptr) {
    // Queued before ShowNext so that these points belong to the same camera showing as the next
    // pad.
    for (auto& point : PointsToShowOnBuy) {
      if (engine::Transform* shown = point.Get()) camera->AddToShowList(shown);
    }
  }
  NoRepActivator<engine::Transform*>::Activate(t);
  onActivate.Raise();
  BuyingManager* manager = BuyingManager::Instance(world());
  if (ShowNextAmount != 0 && manager != nullptr) {
    manager->ShowNext(1, ShowObjects, this, true);
  } else if (CameraManager* camera = CameraManager::Instance(world()); ShowObjects && camera != nullptr) {
    camera->ShowManyFromShowList();
  }
  // Hiding applies to a single activation, so the flag goes back to its default here.
  ShowObjects = true;
  // Drops the pad's stage if it is still queued, as when it was bought before its turn, so the
  // sequence does not open it later.
  if (manager != nullptr) manager->Remove(this);
  if (SpawnStars && _levelFeature != nullptr) _levelFeature->Spawn(StarCounts());
  if (!DontActivateAnalytics && SourceType == TransactionSourceType::Mandatory &&
      _analyticsFeature != nullptr)
    _analyticsFeature->StartMission(object().name + " - activated!");
  if (_roomProgressFeature != nullptr) _roomProgressFeature->NotifyBuyControllerLoaded(object().name);
  ReportSpend();
}

// Reports on leaving as well, so money put into a pad that is not yet full is not left until the
// purchase.
void BuyController::PlayerExit(engine::Transform* exiting) {
  ProgressActivator::PlayerExit(exiting);
  ReportSpend();
}

void BuyController::ReportSpend() {
  if (_analyticsFeature == nullptr) return;
  _analyticsFeature->DetectMoneySpend(AnalyticsName(Category), object().name, Area, SourceLevel,
                                      AnalyticsName(SourceType));
}

// Runs the unlocks of a pad bought earlier, with no charge, stars, mission event or step of the
// sequence.
void BuyController::Load() {
  NoRepActivator<engine::Transform*>::Activate(&transform());
  onActivate.Raise();
  if (_roomProgressFeature != nullptr) _roomProgressFeature->NotifyBuyControllerLoaded(object().name);
  DestroyCollider();
  ShowObjects = true;
}

void BuyController::ActivateWithoutShow() {
  // The flag is false just while Load runs the unlocks, as Load sets it back to true at its end.
  ShowObjects = false;
  Load();
  object().SetActive(false);
}

// `_config` is not among the fields because it is handed over at run time through SetConfig.
void BuyController::Describe(engine::Schema<BuyController>& pad) {
  pad.Base<ProgressActivator>()
      .Field("SpawnStars", &BuyController::SpawnStars)
      .Field("DontActivateAnalytics", &BuyController::DontActivateAnalytics)
      .Field("Category", &BuyController::Category)
      .Field("SourceType", &BuyController::SourceType)
      .Field("Area", &BuyController::Area)
      .Field("SourceLevel", &BuyController::SourceLevel)
      .Field("PointsToShowOnBuy", &BuyController::PointsToShowOnBuy)
      .Field("ShowNextAmount", &BuyController::ShowNextAmount)
      .Field("PriceText", &BuyController::PriceText)
      .Field("MoneyPrefab", &BuyController::MoneyPrefab)
      .Field("density", &BuyController::density)
      .Field("MoneyJump", &BuyController::MoneyJump)
      .Field("StayTimeToActivate", &BuyController::StayTimeToActivate)
      .Field("SmartBuyValue", &BuyController::SmartBuyValue)
      .Field("UnlockedTaskId", &BuyController::UnlockedTaskId)
      .Field("ShowObjects", &BuyController::ShowObjects)
      .Operation("PlayerOn", &BuyController::PlayerOn)
      .Operation("GetMoney", &BuyController::GetMoney)
      .Operation("ForceGetMoney", &BuyController::ForceGetMoney)
      .Operation("SetPrice", &BuyController::SetPrice)
      .Operation("SetIndex", &BuyController::SetIndex)
      .Operation("StarCounts", &BuyController::StarCounts)
      .Operation("SetArea", &BuyController::SetArea)
      .Operation("resetTesxt", &BuyController::resetTesxt)
      .Operation("AnimateMoneyAddition", &BuyController::AnimateMoneyAddition)
      .Operation("Load", &BuyController::Load)
      .Operation("ActivateWithoutShow", &BuyController::ActivateWithoutShow)
      .Operation("IsBought", &BuyController::IsBought)
      .Service(&BuyController::_roomProgressFeature)
      .Service(&BuyController::_levelFeature)
      .Service(&BuyController::_analyticsFeature)
      .Service(&BuyController::_dailyTaskFeature)
      .Service(&BuyController::_assets);
}

}  // namespace game
