#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/economy/analytics/IRvAnalytics.h"

namespace engine {
class Label;
}

namespace game {

class AdsFeature;
class AnalyticsFeature;
class LevelFeature;
class RoomUpgradeController;
class RoomUpgradeData;
class UIUpgradeCard;

/// The three-card chooser of room upgrades. A paid upgrade pad asks for it; the camera goes
/// to the room, the old room is cleared and hidden and the first variant shown in its place;
/// the player previews variants and takes one: the two ordinary ones for free, the premium one
/// for gems or a rewarded video. One room at a time; later requests wait their turn. The
/// saver's replay uses it too, without cards, camera, stars or reports.
class UIUpgradeManager : public engine::Component, public IRvAnalytics {
 public:
  static constexpr int UPGRADES_NUMBER = 3;

  engine::Handle<engine::Label> Level;
  /// First variant, second variant, premium.
  std::vector<engine::Handle<UIUpgradeCard>> Cards;
  engine::Handle<RoomUpgradeController> roomToUpgrade;
  engine::EventList<> OnShow;
  engine::EventList<> OnHide;
  float CameraStayTime = 1;
  float TimeBeforeSpawnNewRoom = 0;
  int PremiumRoomCost = 3;
  engine::EventList<> OnNotEnoughCurrency;
  engine::EventList<> OnPremiumRoomBuy;
  engine::Handle<engine::Object> LastSpawned;
  engine::Handle<engine::Object> OldRoom;
  bool upgradeUIOpen = false;

  /// The scene's chooser, or nullptr.
  static UIUpgradeManager* Instance(engine::World& world);

  void OnCreated() override;

  void DetectUpgrade2(RoomUpgradeData* data) { static_cast<void>(DetectUpgrade(2, data)); }
  void DetectUpgrade3(RoomUpgradeData* data) { static_cast<void>(DetectUpgrade(3, data)); }
  /// After 6.5 s, opens the chooser for the saver's room when it has not reached `checkLevel`.
  engine::Task DetectUpgrade(int checkLevel, RoomUpgradeData* data);
  /// Opens the chooser for the room, or queues it while another is shown.
  void Show(RoomUpgradeController* room);
  /// Takes the variant of that index (1 or 2; 3 and above: the premium one for a video).
  void Upgrade(int index);
  /// Takes the premium variant for gems.
  void TryUpgradeForCurrency();
  /// Previews a variant in place of the room while the cards are open.
  void SpawnRoom(int index);
  /// Applies a variant to the room being prepared, without rewards, events or camera.
  void LoadRoom(int index);
  /// Clears the room and shows its first variant; `ready` tells whether a level was pending.
  /// Without `wait` it completes at once.
  engine::Task PrepearTheRoom(RoomUpgradeController* room, bool wait, std::shared_ptr<bool> ready);
  /// Applies a recorded variant to the prepared room (the saver's replay).
  void LoadUpgrade(int index);

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool watched) override;

  bool isShowing() const { return _isShowing; }
  bool videoPending() const { return _videoPending; }
  size_t queued() const { return _upgradeQueue.size(); }

  static void Describe(engine::Schema<UIUpgradeManager>& manager);

 private:
  /// A room waiting for the chooser; a request from a pad also carries the level it checks.
  struct Request {
    engine::Handle<RoomUpgradeController> room;
    engine::Handle<RoomUpgradeData> data;
    int checkLevel = 0;
  };

  void Enqueue(Request request);
  engine::Task ShowRoutine(Request request);
  void ShowNext();
  void SetUpCards();
  /// Makes the variant and drops the previous preview (never the old room).
  void SpawnVariant(int index);
  bool CanChoose() const { return upgradeUIOpen && !_videoPending; }
  /// Stars, the level's event and the upgrade of a taken variant.
  void Apply(int index, bool grantStars);
  engine::Task Hide(bool activateEvent);
  std::string RoomName() const;
  std::string LevelText() const;

  AdsFeature* _adsFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  std::deque<Request> _upgradeQueue;
  bool _isShowing = false;
  bool _videoPending = false;
};

}  // namespace game
