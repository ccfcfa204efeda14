/*
 * Decides when a special offer pops up. ShowOfferController waits out a delay, on each visit or on
 * one counted visit, then opens the gate in SituationalShowFeature and shows its offer. While the
 * gate is open, the end of the loading screen shows the premium pack as well. The next scene load
 * closes it through a signal connection that exists only while the gate is open.
 */
#include "game/meta/special_offers/SituationalShowFeature.h"

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/meta/special_offers/SpecialOfferController.h"

namespace game {

void SituationalShowFeature::UnlockSpecialOffer() {
  // Subscribes only on the change from closed to open, so repeated unlocks leave one connection
  // for LockSpecialOffer to remove.
  if (!offerCanBeShowed && _sceneFeature != nullptr)
    beforeLoad_ = _sceneFeature->BeforeSceneLoaded.Add([this] { LockSpecialOffer(); });
  offerCanBeShowed = true;
}

void SituationalShowFeature::LockSpecialOffer() {
  if (offerCanBeShowed && _sceneFeature != nullptr) _sceneFeature->BeforeSceneLoaded.Remove(beforeLoad_);
  beforeLoad_ = {};
  offerCanBeShowed = false;
}

void SituationalShowFeature::ShowSpecialOffer(const std::string& offerName) {
  if (_runtimeUIFeature == nullptr || _assets == nullptr) return;
  _runtimeUIFeature->ShowPopUp(offerName, _assets->Load<NoPopupModel>(NoModelPath));
}

void SituationalShowFeature::ShowOnLoadinScreen() {
  if (offerCanBeShowed) ShowSpecialOffer(SpecialOfferController::PremiumPack);
  // Runs whether or not an offer was shown.
  if (_offlineIncomeFeature != nullptr) _offlineIncomeFeature->CalculateOfflineIncome();
}

void SituationalShowFeature::Dispose() {
  if (_sceneFeature != nullptr) _sceneFeature->BeforeSceneLoaded.Remove(beforeLoad_);
}

void SituationalShowFeature::Describe(engine::Schema<SituationalShowFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&SituationalShowFeature::_runtimeUIFeature)
      .Service(&SituationalShowFeature::_sceneFeature)
      .Service(&SituationalShowFeature::_offlineIncomeFeature)
      .Service(&SituationalShowFeature::_assets);
}

std::string ShowOfferController::OfferId() const {
  auto* offer = SpecialOfferController::OfTemplate(
      const_cast<engine::World&>(world()),
      _specialOfferController.empty() ? SpecialOfferController::PremiumPack : _specialOfferController);
  return offer != nullptr ? offer->offerId : std::string();
}

void ShowOfferController::OnCreated() {
  if (showOnAwake) ShowOffer();
}

void ShowOfferController::ShowOffer() {
  // Stands in when no config is assigned: a 5 second delay on every visit.
  const ShowOfferConfig defaults;
  const ShowOfferConfig& settings = config ? *config : defaults;
  if (!settings.isOneTimeShow) {
    world().Invoke(*this, settings.showDelay, [this] { DelayedOffer(); });
    return;
  }
  // The count is saved per offer id, so controllers of the same offer share it.
  const std::string key = "ShownByOfferController_" + OfferId();
  times = _saveFeature != nullptr ? _saveFeature->Load(key, 0, SaveFileVariant::FlopHouseSpecific) : 0;
  times += 1;
  // With timesUntilShow at 2, the first visit saves 1, the second schedules the offer and saves 2,
  // and later visits load 2, reach 3 and return without saving.
  if (times == settings.timesUntilShow) {
    world().Invoke(*this, settings.showDelay, [this] { DelayedOffer(); });
  } else if (times > settings.timesUntilShow) {
    return;
  }
  if (_saveFeature != nullptr) _saveFeature->Save(times, key, SaveFileVariant::FlopHouseSpecific);
}

void ShowOfferController::UnlockOffer() {
  if (_situationalShowFeature != nullptr) _situationalShowFeature->UnlockSpecialOffer();
}

// Unlocks before showing, so the gate stays open for the loading screen until the next scene load.
// An empty template name falls back to the premium pack, as in OfferId.
void ShowOfferController::DelayedOffer() {
  if (_situationalShowFeature == nullptr) return;
  _situationalShowFeature->UnlockSpecialOffer();
  _situationalShowFeature->ShowSpecialOffer(
      _specialOfferController.empty() ? SpecialOfferController::PremiumPack : _specialOfferController);
}

void ShowOfferController::Describe(engine::Schema<ShowOfferController>& controller) {
  controller.Base<BaseController<ShowOfferConfig>>()
      .Field("_specialOfferController", &ShowOfferController::_specialOfferController)
      .Field("showOnAwake", &ShowOfferController::showOnAwake)
      .Service(&ShowOfferController::_saveFeature)
      .Service(&ShowOfferController::_situationalShowFeature)
      .Operation("ShowOffer", &ShowOfferController::ShowOffer)
      .Operation("UnlockOffer", &ShowOfferController::UnlockOffer)
      .Operation("DelayedOffer", &ShowOfferController::DelayedOffer);
}

}  // namespace game
