/*
 * Turns the configured purchase counts into a lookup and, when a count is reported, starts one
 * timed wait for each feature listed under it. OnInitialize fills the lookup that TryUnlockAt
 * reads, and each wait ends in Unlock. That sends the shop and the endless offer to their own
 * features and the other kinds to _targets.
 */
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/shop/ShopFeature.h"

namespace game {

void DelayedUnlockerFeature::OnInitialize() {
  _unlockMap.clear();
  _alreadyUnlocked.clear();
  // Without a config the lookup stays empty, so TryUnlockAt finds nothing and starts no wait.
  if (!model) return;
  for (const FeatureUnlockCondition& condition : model->UnlockConditions)
    _unlockMap[condition.PurchaseIndex].push_back(condition.FeatureToUnlock);
}

void DelayedUnlockerFeature::TryUnlockAt(int purchaseIndex) {
  auto found = _unlockMap.find(purchaseIndex);
  if (found == _unlockMap.end() || _monoFeature == nullptr) return;
  for (FeatureType type : found->second) {
    // The type is marked when its wait starts, not when it opens, so a type listed twice, under
    // one count or under two, gets a single wait.
    if (!_alreadyUnlocked.insert(type).second) continue;
    static_cast<void>(_monoFeature->StartCoroutine(
        [this, type](engine::Component& /*runner*/) { return DelayedUnlockRoutine(type); }));
  }
}

// Runs on the hub's runner, so the wait ends with the run, not with a scene.
engine::Routine DelayedUnlockerFeature::DelayedUnlockRoutine(FeatureType type) {
  // The delay is read once, as the routine starts; 5 seconds stand in when there is no config.
  co_await engine::GameSeconds(model ? model->Delay : 5.0);
  Unlock(type);
}

void DelayedUnlockerFeature::Unlock(FeatureType type) {
  if (type == FeatureType::Shop) {
    if (_shopFeature != nullptr && !_shopFeature->IsShopUnlocked()) _shopFeature->UnlockShop();
    return;
  }
  if (type == FeatureType::EndlessOffer) {
    if (_endlessOfferFeature != nullptr && !_endlessOfferFeature->IsUnlocked())
      _endlessOfferFeature->UnlockEndlessOffer();
    return;
  }
  if (_targets != nullptr && !_targets->IsUnlocked(type)) _targets->Unlock(type);
}

void DelayedUnlockerFeature::Describe(engine::Schema<DelayedUnlockerFeature>& feature) {
  feature.Base<BaseFeature<DelayedUnlockerConfig>>()
      .Service(&DelayedUnlockerFeature::_shopFeature)
      .Service(&DelayedUnlockerFeature::_endlessOfferFeature)
      .Service(&DelayedUnlockerFeature::_targets)
      .Service(&DelayedUnlockerFeature::_saveFeature)
      .Service(&DelayedUnlockerFeature::_monoFeature);
}

}  // namespace game
