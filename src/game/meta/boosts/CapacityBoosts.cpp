/*
 * Raises carry capacity in two ways. A worker's controller asks its feature at start whether the
 * boost is already saved and otherwise waits for the grant event, then sets a modifier on its
 * carry. The player's controller has no such check: it reacts to two signals, one bringing an
 * amount directly and one naming a player boost, whose amount it reads, adds to the carry and then
 * removes.
 */
#include "game/meta/boosts/CapacityBoosts.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/movement/Player.h"

namespace game {

void WorkerCapacityBoostFeature::GiveBoost() {
  if (_saveFeature == nullptr || IsBoostGranted()) return;
  // The key is written before the event goes out, so a worker that starts from here on finds the
  // boost granted and needs no event.
  _saveFeature->Save(true, Key, SaveFileVariant::FlopHouseSpecific);
  OnBoostGranted.Raise();
}

bool WorkerCapacityBoostFeature::IsBoostGranted() {
  return _saveFeature != nullptr && _saveFeature->IsKeyPresent(Key, SaveFileVariant::FlopHouseSpecific);
}

void WorkerCapacityBoostController::OnStart() {
  _carry = object().GetComponent<Carry>();
  Setup();
}

// A worker takes one path or the other: apply now, or listen for the grant. Since a second grant
// raises nothing, a worker that applied at once needs no listener.
void WorkerCapacityBoostController::Setup() {
  if (_workerCapacityBoostFeature == nullptr) return;
  if (_workerCapacityBoostFeature->IsBoostGranted()) {
    GiveBoost();
    return;
  }
  _workerCapacityBoostFeature->OnBoostGranted.AddOwned(engine::Handle<engine::Thing>(this),
                                                       [this] { GiveBoost(); });
}

void WorkerCapacityBoostController::GiveBoost() {
  Carry* carry = _carry.Get();
  if (carry == nullptr) return;
  // The modifier is assigned, not added to, so calling this again leaves the same value. Without a
  // config on the object, the default of the config class (0.5) is used.
  carry->BonusCapacityModifier =
      config ? config->boostAmountModifier : WorkerCapacityBoostConfig().boostAmountModifier;
}

void WorkerCapacityBoostController::Describe(engine::Schema<WorkerCapacityBoostController>& controller) {
  controller.Base<BaseController<WorkerCapacityBoostConfig>>()
      .Service(&WorkerCapacityBoostController::_workerCapacityBoostFeature)
      .Operation("Setup", &WorkerCapacityBoostController::Setup)
      .Operation("GiveBoost", &WorkerCapacityBoostController::GiveBoost);
}

void PlayerCapacityBoostController::OnStart() {
  // The carry on the player's object comes first; the one on this controller's own object is the
  // fallback when there is no player or the player has no carry.
  if (engine::Object* player = Player::GetGameObject(world())) _carry = player->GetComponent<Carry>();
  if (!_carry) _carry = object().GetComponent<Carry>();
  const engine::Handle<engine::Thing> self(this);
  if (_feature != nullptr)
    granted_ = _feature->OnBoostGranted.AddOwned(self, [this](int amount) { UpgradeCapacity(amount); });
  if (_playerBoostFeature != nullptr) {
    changed_ = _playerBoostFeature->OnBoostChanged.AddOwned(
        self, [this](PlayerBoostType type) { CheckBoostUpdate(type); });
  }
}

void PlayerCapacityBoostController::OnDestroyed() {
  // The features outlive the shelter: the controller of a shelter left behind must not spend
  // the next grant on its dead carry.
  if (_feature != nullptr) _feature->OnBoostGranted.Remove(granted_);
  if (_playerBoostFeature != nullptr) _playerBoostFeature->OnBoostChanged.Remove(changed_);
}

void PlayerCapacityBoostController::UpgradeCapacity(int amount) {
  if (Carry* carry = _carry.Get()) carry->UpgradeMaxCapacity(amount);
}

// Treats the carry-capacity boost as a one-time payment: a boost of 3 adds 3 to the maximum
// capacity and is then taken off the boost feature, so the next change does not add it again.
void PlayerCapacityBoostController::CheckBoostUpdate(PlayerBoostType type) {
  if (type != PlayerBoostType::CarryCapacity || _playerBoostFeature == nullptr) return;
  const float boost = _playerBoostFeature->GetBoost(PlayerBoostType::CarryCapacity);
  if (boost == 0) return;
  Carry* carry = _carry.Get();
  // Leaving before RemoveBoost keeps the boost unspent when there is no carry to receive it.
  if (carry == nullptr) return;
  carry->UpgradeMaxCapacity(engine::SaturatingCast<int>(boost));
  _playerBoostFeature->RemoveBoost(PlayerBoostType::CarryCapacity);
}

void PlayerCapacityBoostController::Describe(engine::Schema<PlayerCapacityBoostController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("capacityBoostAmount", &PlayerCapacityBoostController::capacityBoostAmount)
      .Service(&PlayerCapacityBoostController::_feature)
      .Service(&PlayerCapacityBoostController::_playerBoostFeature)
      .Operation("UpgradeCapacity", &PlayerCapacityBoostController::UpgradeCapacity);
}

}  // namespace game
