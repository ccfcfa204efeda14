/*
 * Plays a sound on each soft-money add: OnStart finds the audio source and subscribes to the money
 * manager, and OnDisabled ends the subscription.
 */
#include "game/economy/currency_bar/CollectSfxController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/MoneyManager.h"

namespace game {

void CollectSfxController::OnStart() {
  _audioSource = engine::Handle<engine::AudioSource>(object().GetComponent<engine::AudioSource>());
  // Without a source no listener is added, and OnDisabled then finds an empty connection.
  if (!_audioSource.IsAlive()) {
    engine::Log::Error("BuyingSfxController: Missing AudioSource component.");
    return;
  }
  MoneyManager* money = MoneyManager::BaseInstance(world());
  if (money == nullptr) return;
  listened_ = &money->OnAddMoney.listeners;
  added_ =
      listened_->AddOwned(engine::Handle<engine::Thing>(this), [this](int value) { PlayMoneySound(value); });
}

void CollectSfxController::OnDisabled() {
  MoneyManager* money = MoneyManager::BaseInstance(world());
  // The stored pointer is followed only if its address matches the signal of the present manager;
  // otherwise it is just dropped.
  if (added_ && money != nullptr && &money->OnAddMoney.listeners == listened_) listened_->Remove(added_);
  added_ = {};
  listened_ = nullptr;
}

void CollectSfxController::PlayMoneySound(int /*value*/) {
  // Resolved at each add, since the source may be destroyed while the listener remains.
  if (engine::AudioSource* source = _audioSource.Get()) source->Play();
}

void CollectSfxController::Describe(engine::Schema<CollectSfxController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>().Operation("PlayMoneySound",
                                                                    &CollectSfxController::PlayMoneySound);
}

}  // namespace game
