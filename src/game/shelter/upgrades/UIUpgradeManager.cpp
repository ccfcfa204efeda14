/*
 * Runs the upgrade chooser, one room at a time, from request to closing. A request is shown at
 * once or queued; ShowRoutine moves the camera, has PrepearTheRoom clear the old room and put up
 * variant 1, and fills the cards. A choice goes through SpawnVariant and Apply, and Hide then
 * removes the old room, releases the camera and starts the next request. OldRoom and LastSpawned
 * carry the swap between these steps, and _isShowing spans all of it. Loading uses the same steps
 * without the cards.
 */
#include "game/shelter/upgrades/UIUpgradeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/RoomUpgradeData.h"
#include "game/shelter/upgrades/UIUpgradeCard.h"

namespace game {

namespace {

// Kept per world, so the chooser is looked up through the world it lives in; the handle gives
// nullptr when there is none.
struct UpgradeStatics {
  engine::Handle<UIUpgradeManager> instance;
};

constexpr const char* kArea = "Corridor";

}  // namespace

UIUpgradeManager* UIUpgradeManager::Instance(engine::World& world) {
  return world.Statics<UpgradeStatics>().instance.Get();
}

void UIUpgradeManager::OnCreated() {
  auto& statics = world().Statics<UpgradeStatics>();
  if (UIUpgradeManager* first = statics.instance.Get(); first != nullptr && first != this) {
    // A second chooser removes only itself, never its object.
    world().Destroy(static_cast<engine::Component&>(*this));
    return;
  }
  statics.instance = engine::Handle<UIUpgradeManager>(this);
}

// The saver may be destroyed during the wait, so it is held by handle and looked up again
// afterwards. With no upgrades taken its level is 1, so a check for 2 opens the chooser; after one
// upgrade it is 2 and the same check does nothing.
engine::Task UIUpgradeManager::DetectUpgrade(int checkLevel, RoomUpgradeData* data) {
  engine::Handle<RoomUpgradeData> saver(data);
  co_await NumbersExtended::AsyncWait(world(), 6.5f);
  RoomUpgradeData* present = saver.Get();
  if (present == nullptr) co_return;
  engine::Log::Info("|UPGRADES|{0}: {1}/{2}", present->object().name, present->LastUpgradeLevel(),
                    checkLevel);
  if (present->LastUpgradeLevel() < checkLevel) Enqueue({present->controller, saver, checkLevel});
}

void UIUpgradeManager::Show(RoomUpgradeController* room) {
  // Carries no saver, so ShowNext has no level to compare and will not drop it as already taken.
  Enqueue({engine::Handle<RoomUpgradeController>(room)});
}

void UIUpgradeManager::Enqueue(Request request) {
  // The flag stays set through the closing delay in Hide, so a request made then waits as well.
  if (_isShowing) {
    _upgradeQueue.push_back(std::move(request));
    return;
  }
  static_cast<void>(ShowRoutine(std::move(request)));
}

void UIUpgradeManager::ShowNext() {
  // A started request sets _isShowing and ends the loop; dropped ones let it go on to the next.
  while (!_isShowing && !_upgradeQueue.empty()) {
    Request next = std::move(_upgradeQueue.front());
    _upgradeQueue.pop_front();
    // A pad's request that waited behind another may have been served meanwhile.
    if (RoomUpgradeData* data = next.data.Get();
        data != nullptr && data->LastUpgradeLevel() >= next.checkLevel) {
      engine::Log::Info("|UPGRADES|{0}: {1}/{2}, already taken", data->object().name,
                        data->LastUpgradeLevel(), next.checkLevel);
      continue;
    }
    if (next.data && !next.data.Get()) continue;
    static_cast<void>(ShowRoutine(std::move(next)));
  }
}

engine::Task UIUpgradeManager::ShowRoutine(Request request) {
  RoomUpgradeController* room = request.room.Get();
  if (room == nullptr) {
    // The room was lost while its request waited, so the queue moves on rather than stalling here.
    ShowNext();
    co_return;
  }
  // Set before the first wait, so a request arriving during preparation is queued.
  _isShowing = true;
  CameraManager* camera = CameraManager::Instance(world());
  if (room->HasPendingUpgrade()) {
    // The point must be moved before the camera is sent to it, or the camera would frame the
    // earlier view.
    room->SetNextCameraPoint();
    if (camera != nullptr && room->CameraPoint) camera->ShowAndBlock(room->CameraPoint.Get());
  }
  auto ready = std::make_shared<bool>(false);
  co_await PrepearTheRoom(room, true, ready);
  if (*ready) {
    SetUpCards();
    OnShow();
    upgradeUIOpen = true;
    AnalyticsRvAvailable();
    // _isShowing stays true here; Hide clears it once a choice has been made.
    co_return;
  }
  // Reached when no level is pending or the room vanished during the wait: the camera is given
  // back and the queue goes on.
  if (camera != nullptr) camera->Focus();
  engine::Log::Error("No more Upgrades in {}",
                     request.room ? request.room->object().name : std::string("a lost room"));
  _isShowing = false;
  ShowNext();
}

engine::Task UIUpgradeManager::PrepearTheRoom(RoomUpgradeController* room, bool wait,
                                              std::shared_ptr<bool> ready) {
  *ready = false;
  roomToUpgrade = engine::Handle<RoomUpgradeController>(room);
  if (room == nullptr) co_return;
  // Both handles start on the room in service. That is how SpawnVariant knows not to destroy it
  // when the first preview appears.
  OldRoom = room->CurentRoomGameobject;
  LastSpawned = room->CurentRoomGameobject;
  if (room->GetRoomUpgrade() == nullptr) co_return;
  room->ClearRoom();
  if (wait) {
    // The anchor may go away during the wait; `ready` then stays false.
    engine::Handle<RoomUpgradeController> kept(room);
    co_await engine::RealSeconds(TimeBeforeSpawnNewRoom);
    room = kept.Get();
    if (room == nullptr) co_return;
  }
  // Hidden, not destroyed: RoomUpgradeController::Upgrade still takes workers and outside stops
  // from it.
  if (engine::Object* old = OldRoom.Get()) old->SetActive(false);
  SpawnVariant(1);
  *ready = true;
}

void UIUpgradeManager::SetUpCards() {
  RoomUpgradeController* room = roomToUpgrade.Get();
  RoomUpgrade* level = room != nullptr ? room->GetRoomUpgrade() : nullptr;
  if (level == nullptr) return;
  if (auto* label = Level.Get(); label != nullptr && level->Variant1)
    label->SetText("Level " + std::to_string(level->Variant1->Level));
  for (int i = 0; i < UPGRADES_NUMBER && i < static_cast<int>(Cards.size()); ++i) {
    UIUpgradeCard* card = Cards[static_cast<size_t>(i)].Get();
    // Cards count from 0 and variants from 1, so card 0 shows variant 1 and card 1 shows variant
    // 2.
    const auto& variant = level->VariantFor(i + 1);
    if (card != nullptr && variant) card->Show(*variant);
  }
  if (Cards.size() < static_cast<size_t>(UPGRADES_NUMBER)) return;
  // The last card is the premium one; its price turns light red when the gems do not cover it.
  if (UIUpgradeCard* premium = Cards[UPGRADES_NUMBER - 1].Get()) {
    if (auto* shade = premium->PremiumButton.Get()) shade->colour = engine::Color(0, 0, 0, 0);
    if (auto* price = premium->GemsPriceText.Get()) {
      CurrencyManager* gems = CurrencyManager::BaseInstance(world());
      bool affordable = gems != nullptr && gems->CanBuy(PremiumRoomCost);
      price->colour = affordable ? engine::Color(1, 1, 1, 1) : CustomColors::lightRed;
    }
  }
}

void UIUpgradeManager::SpawnRoom(int index) {
  // Previews belong to the open cards; a tap during the hide would replace the room just taken.
  if (!CanChoose()) return;
  SpawnVariant(index);
}

void UIUpgradeManager::SpawnVariant(int index) {
  RoomUpgradeController* room = roomToUpgrade.Get();
  if (room == nullptr) return;
  engine::Object* made = room->Spawn(index);
  // When no copy could be made, the earlier preview stays and remains LastSpawned.
  if (made == nullptr) return;
  engine::Object* previous = LastSpawned.Get();
  // With old room A, the first preview B leaves A alone; the next preview C destroys B.
  if (previous != nullptr && previous != OldRoom.Get()) world().Destroy(*previous);
  LastSpawned = engine::Handle<engine::Object>(made);
}

// Stars and the level's own calls come before the room's Upgrade, which removes the level they are
// read from. The room put in service is LastSpawned, so SpawnVariant has to run first with the
// same index.
void UIUpgradeManager::Apply(int index, bool grantStars) {
  RoomUpgradeController* room = roomToUpgrade.Get();
  RoomUpgrade* level = room != nullptr ? room->GetRoomUpgrade() : nullptr;
  if (level == nullptr) return;
  if (grantStars && _levelFeature != nullptr) {
    if (const auto& variant = level->VariantFor(index)) _levelFeature->Spawn(variant->StarsValue);
  }
  level->EventsFor(index).Invoke();
  // The level may be gone after its own calls; the room is asked again.
  if ((room = roomToUpgrade.Get()) != nullptr) room->Upgrade(LastSpawned.Get(), index);
}

void UIUpgradeManager::Upgrade(int index) {
  if (!CanChoose()) return;
  if (index <= 0) index = 1;
  // The premium variant is paid for with a rewarded video, so Apply has to wait for the callback.
  if (index >= UPGRADES_NUMBER) {
    SpawnVariant(UPGRADES_NUMBER);
    bool available = _adsFeature != nullptr && _adsFeature->IsRvAvailable();
    if (available) AnalyticsRvClicked();
    if (_adsFeature == nullptr) return;
    // Set before playing, because the callback clears it and might run within the call.
    _videoPending = true;
    // The chooser may be gone when the video ends, so the callback holds a handle instead of
    // `this`.
    engine::Handle<UIUpgradeManager> self(this);
    _adsFeature->PlayRewardedVideo(
        [self, available](bool watched) {
          UIUpgradeManager* manager = self.Get();
          if (manager == nullptr) return;
          manager->_videoPending = false;
          if (available) manager->AnalyticsRvResult(watched);
          // An unfinished video grants nothing and leaves the chooser open.
          if (!watched || !manager->upgradeUIOpen) return;
          manager->Apply(UPGRADES_NUMBER, true);
          static_cast<void>(manager->Hide(true));
        },
        RoomName());
    return;
  }
  // Spawned again whatever preview is up, so the room applied matches the index chosen.
  SpawnVariant(index);
  Apply(index, true);
  if (_adsFeature != nullptr)
    _adsFeature->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnUpgradeRoom,
                                            "Upgrade room " + std::to_string(index));
  if (RoomUpgradeController* room = roomToUpgrade.Get()) room->SetCurrentCameraPoint();
  static_cast<void>(Hide(true));
}

void UIUpgradeManager::TryUpgradeForCurrency() {
  if (!CanChoose()) return;
  SpawnVariant(UPGRADES_NUMBER);
  CurrencyManager* gems = CurrencyManager::BaseInstance(world());
  // Payment comes before Apply; when it fails the cards stay open, with the premium preview in
  // place.
  if (gems == nullptr || !gems->Buy(PremiumRoomCost)) {
    OnNotEnoughCurrency();
    return;
  }
  RoomUpgradeController* room = roomToUpgrade.Get();
  // Counted before Apply removes a level: with 3 pending the report gets 4 - 3 = 1, with 2 pending
  // it gets 2.
  int pending = room != nullptr ? static_cast<int>(room->upgrades.size()) : 0;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectCurrencySpend("Gems", "RoomUpgrade", "-", 4 - pending, "");
  Apply(UPGRADES_NUMBER, true);
  static_cast<void>(Hide(true));
  OnPremiumRoomBuy();
}

// Goes straight to the room's Upgrade, so neither stars nor the level's own calls are made, and
// Hide(false) skips OnHide and the camera. An index outside the range is clamped: 0 becomes 1.
void UIUpgradeManager::LoadRoom(int index) {
  index = std::clamp(index, 1, UPGRADES_NUMBER);
  SpawnVariant(index);
  if (RoomUpgradeController* room = roomToUpgrade.Get()) {
    room->Upgrade(LastSpawned.Get(), index);
    room->SetCurrentCameraPoint();
  }
  static_cast<void>(Hide(false));
}

// Replays a recorded choice and expects PrepearTheRoom to have run. The level's own calls are made
// again, unlike in LoadRoom, but no stars are granted. It uses SpawnVariant because SpawnRoom
// turns away calls made without open cards.
void UIUpgradeManager::LoadUpgrade(int index) {
  index = std::clamp(index, 1, UPGRADES_NUMBER);
  SpawnVariant(index);
  Apply(index, false);
  if (RoomUpgradeController* room = roomToUpgrade.Get()) room->SetCurrentCameraPoint();
  static_cast<void>(Hide(true));
}

engine::Task UIUpgradeManager::Hide(bool activateEvent) {
  // If no copy was ever made, LastSpawned is still the old room, which must then survive.
  if (engine::Object* old = OldRoom.Get(); old != nullptr && old != LastSpawned.Get()) world().Destroy(*old);
  // Cleared before the wait, so a video callback arriving during it applies nothing.
  upgradeUIOpen = false;
  if (activateEvent) {
    OnHide();
    co_await NumbersExtended::AsyncWait(world(), CameraStayTime);
    if (CameraManager* camera = CameraManager::Instance(world())) {
      camera->ShowManyFromShowList();
      camera->UnblockCameras();
    }
  }
  // Released after the camera, so the next request does not compete with this one for the view.
  _isShowing = false;
  ShowNext();
}

std::string UIUpgradeManager::RoomName() const {
  RoomUpgradeController* room = roomToUpgrade.Get();
  return room != nullptr ? room->object().name : std::string();
}

// Reads back the text SetUpCards put on the label, so reports name the level as the player saw it.
std::string UIUpgradeManager::LevelText() const {
  engine::Label* label = Level.Get();
  return label != nullptr ? label->text : std::string();
}

void UIUpgradeManager::AnalyticsRvAvailable() {
  // Reported just when a video can really be played at the moment the cards open.
  if (_adsFeature == nullptr || _analyticsFeature == nullptr || !_adsFeature->IsRvAvailable()) return;
  _analyticsFeature->LogRvAvailable(kArea, RoomName(), LevelText());
}

void UIUpgradeManager::AnalyticsRvClicked() {
  if (_analyticsFeature != nullptr) _analyticsFeature->LogRvClicked(kArea, RoomName(), LevelText());
}

void UIUpgradeManager::AnalyticsRvResult(bool watched) {
  if (_analyticsFeature == nullptr) return;
  if (watched) {
    _analyticsFeature->LogRvWatched(kArea, RoomName(), LevelText());
  } else {
    _analyticsFeature->LogRvFailed(kArea, RoomName(), LevelText());
  }
}

void UIUpgradeManager::Describe(engine::Schema<UIUpgradeManager>& manager) {
  manager.Base<engine::Component>()
      .Field("Level", &UIUpgradeManager::Level)
      .Field("Cards", &UIUpgradeManager::Cards)
      .Field("roomToUpgrade", &UIUpgradeManager::roomToUpgrade)
      .Field("OnShow", &UIUpgradeManager::OnShow)
      .Field("OnHide", &UIUpgradeManager::OnHide)
      .Field("CameraStayTime", &UIUpgradeManager::CameraStayTime)
      .Field("TimeBeforeSpawnNewRoom", &UIUpgradeManager::TimeBeforeSpawnNewRoom)
      .Field("PremiumRoomCost", &UIUpgradeManager::PremiumRoomCost)
      .Field("OnNotEnoughCurrency", &UIUpgradeManager::OnNotEnoughCurrency)
      .Field("OnPremiumRoomBuy", &UIUpgradeManager::OnPremiumRoomBuy)
      .Operation("DetectUpgrade2", &UIUpgradeManager::DetectUpgrade2)
      .Operation("DetectUpgrade3", &UIUpgradeManager::DetectUpgrade3)
      .Operation("Show", &UIUpgradeManager::Show)
      .Operation("Upgrade", &UIUpgradeManager::Upgrade)
      .Operation("TryUpgradeForCurrency", &UIUpgradeManager::TryUpgradeForCurrency)
      .Operation("SpawnRoom", &UIUpgradeManager::SpawnRoom)
      .Operation("LoadRoom", &UIUpgradeManager::LoadRoom)
      .Operation("LoadUpgrade", &UIUpgradeManager::LoadUpgrade)
      .Operation("AnalyticsRvAvailable", &UIUpgradeManager::AnalyticsRvAvailable)
      .Operation("AnalyticsRvClicked", &UIUpgradeManager::AnalyticsRvClicked)
      .Operation("AnalyticsRvResult", &UIUpgradeManager::AnalyticsRvResult)
      .Service(&UIUpgradeManager::_adsFeature)
      .Service(&UIUpgradeManager::_analyticsFeature)
      .Service(&UIUpgradeManager::_levelFeature);
}

}  // namespace game
