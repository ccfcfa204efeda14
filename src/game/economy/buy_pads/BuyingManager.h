#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "game/economy/buy_pads/BuyControllerConfig.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/buy_pads/PurchaseStages.h"

namespace game {

class BuyingManager;
class BuyControllerData;
class HintsManager;

/// Where the shelter's purchase sequence is found; none between shelters.
struct BuyingManagerStatics {
  engine::Handle<BuyingManager> _instance;
};

/// The purchase sequence of one shelter: an ordered list of stages, each one mandatory pad
/// with optional pads beside it. At creation it restores the bought pads from the shelter's
/// file, opens the first stage not bought and prices the pads by their place in the authored
/// list. Buying a stage's mandatory pad opens the next stage, until "No More Buys". The price
/// of the open pad is what reward values are derived from.
class BuyingManager : public engine::Component {
 public:
  std::shared_ptr<BuyingManagerConfig> PricesConfig;
  std::shared_ptr<BuyControllerConfig> buyControllerConfig;
  /// The open stage; none before the start and after the last.
  std::optional<MandatoryPurchase> currentPurchase;
  /// The stages still queued, in order: authored, then consumed.
  std::vector<MandatoryPurchase> Purchases;
  std::vector<engine::Handle<BuyController>> Opened;
  /// One ahead of the purchases made: opening the first stage counts 1.
  int buyedCount = 0;
  /// Raised whenever a stage step is opened.
  engine::Signal<> OnBuy;
  bool ActivateAtStart = true;
  bool isActive = false;
  /// Optional pads of bought stages still to buy, found at start.
  std::vector<engine::Handle<BuyController>> _optional;
  /// Raised when no stage is left.
  engine::Signal<> OnAllBought;

  static BuyingManager* Instance(engine::World& world);

  void OpenFirstController();
  bool NextStage(bool AutoFirstOpen, bool show, bool AddToShowList);
  void ShowNext(int count, bool Show, BuyController* OpenedController, bool AddToShowList);
  void ShowNext() { ShowNext(1, true, nullptr, true); }
  void Remove(BuyController* buyController);
  void SetZonePrice(BuyController* buyController, int index);
  /// 10 before the sequence was opened, the last open pad's price while one is open, the last
  /// stage's price once every stage is bought, else 100,000.
  int GetNextPrice() const;
  void ShowAllOpened();
  int CountOpenedZones() const;
  float TotalCostToUnlockAvailableZones() const;
  /// The open pads' mean price; 0 with none open.
  float MinCostToEndMission() const;
  bool IsOnlyOptional();
  bool IsAllBought();
  void ForceBuyNextRoom();

  void OnCreated() override;

  static void Describe(engine::Schema<BuyingManager>& manager);

 private:
  static BuyControllerData* DataOf(BuyController* pad);
  /// Runs the end of the sequence: the warning, the camera's list, `OnAllBought`.
  void AllBought(bool show);
  /// Opens the current stage's pads (restoring optional ones bought on an earlier visit).
  void OpenCurrentStage(int count, bool show, bool addToShowList);
  void RegisterHint(BuyController* pad, HintsManager& hints);
  void SetUpPads();
  void SetUpPad(BuyController* pad, int& position);
  /// Every queued stage's mandatory pad, and the open stage's, is bought.
  bool MandatoryAllBought();

  /// The stages as authored, before any was consumed: the pads' positions count on this list.
  std::vector<MandatoryPurchase> authored_;
  IDelayedUnlocks* _delayedUnlockerFeature = nullptr;
};

}  // namespace game
