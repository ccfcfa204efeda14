/*
 * Runs the order in which a shelter's pads open. At start it drops the stages already bought,
 * opens the first one left, and then gives the pads their prices and config. Each bought pad calls
 * ShowNext, which either moves to the next stage or opens the current one again, and an empty
 * queue ends in AllBought. `Purchases` holds the stages still waiting, `currentPurchase` the one
 * taken out of it, `Opened` the mandatory pads on offer, and `authored_` the untouched list that
 * prices are counted on.
 */
#include "game/economy/buy_pads/BuyingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyControllerData.h"
#include "game/economy/hints/BuyControllerHint.h"
#include "game/economy/hints/HintsManager.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/movement/Player.h"

namespace game {

namespace {
void SetActive(BuyController* pad, bool active) {
  if (pad != nullptr) pad->object().SetActive(active);
}
}  // namespace

BuyingManager* BuyingManager::Instance(engine::World& world) {
  return world.Statics<BuyingManagerStatics>()._instance.Get();
}

BuyControllerData* BuyingManager::DataOf(BuyController* pad) {
  return pad != nullptr ? pad->object().GetComponent<BuyControllerData>() : nullptr;
}

void BuyingManager::OnCreated() {
  auto& statics = world().Statics<BuyingManagerStatics>();
  // A second manager in the same world removes itself and leaves the first in charge.
  if (BuyingManager* other = statics._instance.Get(); other != nullptr && other != this) {
    world().Destroy(*this);
    return;
  }
  statics._instance = this;
  // Copied before OpenFirstController starts taking stages out of `Purchases`, since SetUpPads
  // needs the full list.
  authored_ = Purchases;
  if (ActivateAtStart) OpenFirstController();
  // Built after the opening, so stages found bought no longer have a hint registered.
  if (HintsManager* hints = HintsManager::Instance(world())) {
    hints->Clear();
    // The open stage's hint comes first, so that buying its pad completes its own hint.
    if (currentPurchase) RegisterHint(currentPurchase->Mandatory.Get(), *hints);
    for (auto& stage : Purchases) RegisterHint(stage.Mandatory.Get(), *hints);
  }
  SetUpPads();
}

void BuyingManager::RegisterHint(BuyController* pad, HintsManager& hints) {
  auto* hint = pad != nullptr ? pad->object().GetComponent<BuyControllerHint>() : nullptr;
  if (hint == nullptr) return;
  // Loaded before its text is read on the next line. The id that comes back ties this pad to its
  // entry.
  hint->Load();
  hint->id = hints.AddHint(hint->Hint);
}

void BuyingManager::OpenFirstController() {
  isActive = true;
  // Loops over a copy because bought stages are erased from `Purchases` on the way. With stages A,
  // B and C and A bought, the queue becomes B and C, the count rises by 1, and NextStage then
  // opens B and adds 1 more, as buying A in play would.
  std::vector<MandatoryPurchase> stages = Purchases;
  for (MandatoryPurchase& stage : stages) {
    BuyControllerData* data = DataOf(stage.Mandatory.Get());
    if (data == nullptr) continue;
    data->Load();
    if (!data->isOpened()) continue;
    buyedCount += 1;
    std::erase_if(Purchases,
                  [&](const MandatoryPurchase& queued) { return queued.Mandatory == stage.Mandatory; });
    for (auto& optional : stage.Optional) {
      BuyController* pad = optional.Get();
      BuyControllerData* optionalData = DataOf(pad);
      if (optionalData != nullptr) optionalData->Load();
      if (optionalData != nullptr && optionalData->isOpened()) {
        buyedCount += 1;
      } else if (pad != nullptr) {
        // An unbought optional pad outlives its stage: it is shown again and listed in
        // `_optional`, which tells IsOnlyOptional from IsAllBought.
        SetActive(pad, true);
        _optional.push_back(optional);
      }
    }
  }
  if (CameraManager* camera = CameraManager::Instance(world())) camera->InstantFocus();
  NextStage(true, true, true);
}

// Takes the front stage out of the queue and makes it current; false means the queue was empty and
// no stage is current. Opening goes through ShowNext with no pad, so that it opens this stage
// instead of advancing once more.
bool BuyingManager::NextStage(bool AutoFirstOpen, bool show, bool AddToShowList) {
  if (Purchases.empty()) {
    currentPurchase.reset();
    return false;
  }
  currentPurchase = Purchases.front();
  Purchases.erase(Purchases.begin());
  if (AutoFirstOpen) ShowNext(1, show, nullptr, AddToShowList);
  return true;
}

// `OpenedController` is the pad just bought, or null when a stage is merely to be opened. Buying
// the current mandatory pad advances the sequence. Other calls with a current stage open that
// stage again.
void BuyingManager::ShowNext(int count, bool Show, BuyController* OpenedController, bool AddToShowList) {
  if (OpenedController != nullptr) {
    std::erase_if(Opened, [&](const auto& pad) { return pad.Get() == OpenedController; });
    if (CameraManager* camera = CameraManager::Instance(world()))
      camera->RemoveFromShowList(&OpenedController->transform());
  }
  if (!currentPurchase) {
    if (!Opened.empty()) {
      NextStage(true, Show, AddToShowList);
      return;
    }
    // The stage is taken without opening it, because the code below does that with the caller's
    // `count`.
    if (!NextStage(false, Show, AddToShowList)) {
      AllBought(Show);
      return;
    }
  }
  if (OpenedController != nullptr && currentPurchase->Mandatory.Get() == OpenedController) {
    // The last stage's pad ends the sequence as an empty queue does.
    if (!NextStage(true, Show, AddToShowList)) AllBought(Show);
    return;
  }
  // Buying an optional pad also ends here: the stage stays current, while the count rises, OnBuy
  // is raised and the camera shows what was queued.
  OpenCurrentStage(count, Show, AddToShowList);
}

void BuyingManager::OpenCurrentStage(int count, bool show, bool addToShowList) {
  CameraManager* camera = CameraManager::Instance(world());
  BuyController* mandatory = currentPurchase->Mandatory.Get();
  if (mandatory != nullptr) {
    SetActive(mandatory, true);
    // The same stage can be opened several times, and a repeated entry would distort the number
    // and total cost of open zones.
    if (std::none_of(Opened.begin(), Opened.end(), [&](const auto& pad) { return pad.Get() == mandatory; }))
      Opened.emplace_back(mandatory);
  }
  // Optional pads are restored when their stage opens; bought ones stay as they are.
  std::vector<engine::Handle<BuyController>> optionals = currentPurchase->Optional;
  for (auto& optional : optionals) {
    BuyController* pad = optional.Get();
    if (pad == nullptr) continue;
    BuyControllerData* data = DataOf(pad);
    // Restore returns true just once for a pad, so repeated openings do not count it again.
    if (data != nullptr && data->Restore()) {
      buyedCount += 1;
      std::erase(currentPurchase->Optional, optional);
      continue;
    }
    if (pad->IsBought() || (data != nullptr && data->isOpened())) continue;
    if (!pad->object().activeSelf()) SetActive(pad, true);
  }
  if (addToShowList && camera != nullptr && mandatory != nullptr)
    camera->AddToShowList(&mandatory->transform());
  // Raised before OnBuy and the delayed unlocks, so both work with the new number of purchases.
  buyedCount += count;
  OnBuy.Raise();
  if (_delayedUnlockerFeature != nullptr) _delayedUnlockerFeature->TryUnlockAt(buyedCount);
  if (show && camera != nullptr) camera->ShowManyFromShowList();
}

void BuyingManager::AllBought(bool show) {
  engine::Log::Warning("No More Buys");
  // The last pad may have queued its own points, which still need showing although no further pad
  // opens.
  if (CameraManager* camera = CameraManager::Instance(world()); show && camera != nullptr)
    camera->ShowManyFromShowList();
  OnAllBought.Raise();
}

// Searches the waiting stages; the current one has already left the queue, so its pad is not found
// here.
void BuyingManager::Remove(BuyController* buyController) {
  auto found = std::find_if(Purchases.begin(), Purchases.end(), [&](const MandatoryPurchase& stage) {
    return stage.Mandatory.Get() == buyController;
  });
  if (found != Purchases.end()) Purchases.erase(found);
}

void BuyingManager::SetUpPads() {
  // Positions count on the authored list exactly as in a fresh run, whatever was bought since:
  // the stage opened at start keeps its authored prices.
  size_t first = ActivateAtStart ? 1 : 0;
  int position = 0;
  for (size_t i = first; i < authored_.size(); ++i) {
    SetUpPad(authored_[i].Mandatory.Get(), position);
    for (auto& optional : authored_[i].Optional) {
      // The source type keeps an optional purchase from starting a mission in
      // BuyController::Activate.
      if (BuyController* pad = optional.Get()) pad->SourceType = TransactionSourceType::Optional;
      SetUpPad(optional.Get(), position);
    }
  }
}

// The position advances for a missing pad too, so a gap in the list does not shift later prices.
void BuyingManager::SetUpPad(BuyController* pad, int& position) {
  if (pad != nullptr) {
    SetZonePrice(pad, position);
    // Comes before SetIndex, which compares the index with a threshold from this config.
    pad->SetConfig(buyControllerConfig);
    pad->SetIndex(position + 1);
  }
  position += 1;
}

void BuyingManager::SetZonePrice(BuyController* buyController, int index) {
  // Without a price list the pad keeps its authored price.
  if (buyController == nullptr || !PricesConfig || PricesConfig->Prices.empty()) return;
  int last = static_cast<int>(PricesConfig->Prices.size()) - 1;
  int price = PricesConfig->Prices[static_cast<size_t>(std::clamp(index, 0, last))];
  buyController->SetPrice(engine::SaturatingCast<uint32_t>(price));
  buyController->resetTesxt();
}

// Gives 10 until the sequence is active, and after that the full price of the most recently opened
// pad still present, which is why the list is read from its end.
int BuyingManager::GetNextPrice() const {
  if (!isActive) return 10;
  for (auto it = Opened.rbegin(); it != Opened.rend(); ++it) {
    if (BuyController* pad = it->Get()) return engine::SaturatingCast<int>(pad->MaxCapacity);
  }
  // Once every stage is bought the rewards stay at the scale of the shelter's last purchase:
  // the placeholder figure would make the money bag and the other rewards pay tens of times
  // what anything here ever cost.
  if (!currentPurchase && Purchases.empty() && !authored_.empty()) {
    if (BuyController* last = authored_.back().Mandatory.Get())
      return engine::SaturatingCast<int>(last->MaxCapacity);
  }
  return 100000;
}

void BuyingManager::ShowAllOpened() {
  CameraManager* camera = CameraManager::Instance(world());
  // Leaves the camera alone unless it reports that it is focused.
  if (camera == nullptr || !camera->isFocused()) return;
  for (auto& pad : Opened) {
    if (BuyController* open = pad.Get()) camera->AddToShowList(&open->transform());
  }
  camera->ShowManyFromShowList();
}

int BuyingManager::CountOpenedZones() const { return static_cast<int>(Opened.size()); }

// Adds up full prices; money already paid into a pad is not taken off.
float BuyingManager::TotalCostToUnlockAvailableZones() const {
  float total = 0;
  for (const auto& pad : Opened) {
    if (BuyController* open = pad.Get()) total += static_cast<float>(open->MaxCapacity);
  }
  return total;
}

// Returns the mean price of the open pads: 300 and 500 give 400. With none open it returns 0 and
// avoids a division by zero.
float BuyingManager::MinCostToEndMission() const {
  int count = CountOpenedZones();
  return count == 0 ? 0.0f : TotalCostToUnlockAvailableZones() / static_cast<float>(count);
}

// The current stage is checked apart from the queue because NextStage took it out. A stage whose
// pad has no saver counts as not bought.
bool BuyingManager::MandatoryAllBought() {
  auto bought = [](const MandatoryPurchase& stage) {
    BuyControllerData* data = DataOf(stage.Mandatory.Get());
    return data != nullptr && data->isOpened();
  };
  if (currentPurchase && !bought(*currentPurchase)) return false;
  return std::all_of(Purchases.begin(), Purchases.end(), bought);
}

bool BuyingManager::IsOnlyOptional() { return MandatoryAllBought() && !_optional.empty(); }

bool BuyingManager::IsAllBought() { return MandatoryAllBought() && _optional.empty(); }

// Activates the current mandatory pad directly, so no money is taken, while the saving, unlocks
// and sequence run as for a paid one.
void BuyingManager::ForceBuyNextRoom() {
  if (!currentPurchase) return;
  if (BuyController* pad = currentPurchase->Mandatory.Get()) pad->Activate(Player::GetTransform(world()));
}

// ShowNext is overloaded, and the cast picks the version without arguments for content to call.
void BuyingManager::Describe(engine::Schema<BuyingManager>& manager) {
  manager.Base<engine::Component>()
      .Field("PricesConfig", &BuyingManager::PricesConfig)
      .Field("buyControllerConfig", &BuyingManager::buyControllerConfig)
      .Field("Purchases", &BuyingManager::Purchases)
      .Field("ActivateAtStart", &BuyingManager::ActivateAtStart)
      .Operation("OpenFirstController", &BuyingManager::OpenFirstController)
      .Operation("ShowNext", static_cast<void (BuyingManager::*)()>(&BuyingManager::ShowNext))
      .Operation("Remove", &BuyingManager::Remove)
      .Operation("GetNextPrice", &BuyingManager::GetNextPrice)
      .Operation("ShowAllOpened", &BuyingManager::ShowAllOpened)
      .Operation("CountOpenedZones", &BuyingManager::CountOpenedZones)
      .Operation("TotalCostToUnlockAvailableZones", &BuyingManager::TotalCostToUnlockAvailableZones)
      .Operation("MinCostToEndMission", &BuyingManager::MinCostToEndMission)
      .Operation("IsOnlyOptional", &BuyingManager::IsOnlyOptional)
      .Operation("IsAllBought", &BuyingManager::IsAllBought)
      .Operation("ForceBuyNextRoom", &BuyingManager::ForceBuyNextRoom)
      .Service(&BuyingManager::_delayedUnlockerFeature);
}

}  // namespace game
