/*
 * Creates the currency managers and the currency bar, and moves balances between the managers and
 * the save files. Initialize goes in a fixed order: managers, bar, currency assets, loading, and
 * last the subscriptions that save on change. From then on the managers' AfterBuy and AfterAdd
 * signals drive the saving, and the scene feature's signals save everything before a scene load
 * and read soft money after it. Managers and labels are held by handle and services by plain
 * pointer, so the load and save steps check both and skip quietly when one is absent.
 */
#include "game/economy/currencies/CurrenciesFeature.h"

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/Currency.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {
namespace {

// Looks for a fixed path under the bar: "Gem" becomes "Gem/Text_Value". A missing transform is
// logged, while a transform without a label component just gives a null label.
engine::Label* ValueLabel(engine::Object& bar, std::string_view child) {
  engine::Transform* found = bar.transform().Find(std::string(child) + "/Text_Value");
  if (found == nullptr) {
    engine::Log::Error("[CurrenciesFeature] The currency bar has no \"{}/Text_Value\" label", child);
    return nullptr;
  }
  return found->object().GetComponent<engine::Label>();
}

// A template because the managers are separate types that share only the signal names used here.
// The callback is copied into the first signal and moved into the second, so both run the same
// save.
template <typename Manager>
void Subscribe(Manager* manager, engine::Connection& afterBuy, engine::Connection& afterAdd,
               std::function<void()> save) {
  if (manager == nullptr) return;
  afterBuy = manager->AfterBuy.Add(save);
  afterAdd = manager->AfterAdd.Add(std::move(save));
}

template <typename Manager>
void Unsubscribe(Manager* manager, engine::Connection& afterBuy, engine::Connection& afterAdd) {
  if (manager != nullptr) {
    manager->AfterBuy.Remove(afterBuy);
    manager->AfterAdd.Remove(afterAdd);
  }
  // Reset even when the manager is already gone, so no stale connection is left for a later call
  // to remove.
  afterBuy = {};
  afterAdd = {};
}

}  // namespace

CurrencyManager* CurrenciesFeature::HardCurrency() const { return hardCurrency_.Get(); }
MoneyManager* CurrenciesFeature::Money() const { return money_.Get(); }
TokenManager* CurrenciesFeature::Token() const { return token_.Get(); }

void CurrenciesFeature::Initialize() {
  // A living money manager marks the feature as initialized; a second call must not create another
  // set of managers or subscribe twice.
  if (money_.IsAlive()) return;
  if (_diInstanceGenerator == nullptr) {
    engine::Log::Error("[CurrenciesFeature] No instance generator to create the currency managers with");
    return;
  }
  // The managers' creation steps run while the template is made: they claim their instances.
  if (engine::Object* managers = _diInstanceGenerator->CreatePrefabInstance(ManagersPath)) {
    hardCurrency_ = engine::Handle<CurrencyManager>(managers->GetComponentInChildren<CurrencyManager>(true));
    money_ = engine::Handle<MoneyManager>(managers->GetComponentInChildren<MoneyManager>(true));
    token_ = engine::Handle<TokenManager>(managers->GetComponentInChildren<TokenManager>(true));
  }
  // Only logs: the managers that were found go on working, because the later steps test each one
  // separately.
  if (!hardCurrency_.IsAlive() || !money_.IsAlive() || !token_.IsAlive())
    engine::Log::Error("[CurrenciesFeature] \"{}\" lacks one of the three currency managers", ManagersPath);

  TakeBar();

  if (assets_ != nullptr) {
    SoftCurrencyExample = assets_->Load<Currency>("Currencies/Soft");
    HardCurrencyExample = assets_->Load<Currency>("Currencies/Hard");
    TokenCurrencyExample = assets_->Load<Currency>("Currencies/Token");
  }

  // Loading comes before the save callbacks are attached below, so setting the balances here
  // cannot write them straight back.
  LoadHardCurrency();
  LoadSoftCurrency();
  LoadMetaCurrency();

  if (_sceneFeature != nullptr) {
    // The save has to happen before the scene changes because soft money goes to a file that
    // belongs to the current shelter; afterwards the same key refers to another shelter's balance.
    beforeSceneLoaded_ = _sceneFeature->BeforeSceneLoaded.Add([this] { SaveAllCurrencies(); });
    // Gems and tokens are not read again, since their files do not change with the scene.
    sceneLoaded_ = _sceneFeature->OnSceneLoaded.Add([this] { LoadSoftCurrency(); });
  }
  // Each manager saves only its own balance: spending soft money writes the "Money" entry and
  // leaves gems and tokens alone.
  Subscribe(hardCurrency_.Get(), hardConnections_.afterBuy, hardConnections_.afterAdd,
            [this] { SaveHardCurrency(); });
  Subscribe(money_.Get(), softConnections_.afterBuy, softConnections_.afterAdd,
            [this] { SaveSoftCurrency(); });
  Subscribe(token_.Get(), tokenConnections_.afterBuy, tokenConnections_.afterAdd,
            [this] { SaveMetaCurrency(); });
}

void CurrenciesFeature::TakeBar() {
  if (_runtimeUIFeature == nullptr) return;
  engine::Object* bar = _runtimeUIFeature->GenerateUIElement(BarPath, UI_Priority::High);
  // Without a bar the label handles stay empty and their getters return null, but the balances
  // still load and save.
  if (bar == nullptr) {
    engine::Log::Error("[CurrenciesFeature] No currency bar at \"{}\"", BarPath);
    return;
  }
  _currenciesPrefab = engine::Handle<engine::Object>(bar);
  _moneyText = engine::Handle<engine::Label>(ValueLabel(*bar, "Money"));
  _tokenText = engine::Handle<engine::Label>(ValueLabel(*bar, "Token"));
  _hcText = engine::Handle<engine::Label>(ValueLabel(*bar, "Gem"));
}

void CurrenciesFeature::LoadHardCurrency() {
  // A missing entry loads as 0. Without a save feature SetCount is not called, so the manager
  // keeps the count it has.
  if (CurrencyManager* manager = hardCurrency_.Get(); manager != nullptr && _saveFeature != nullptr)
    manager->SetCount(_saveFeature->Load<uint64_t>(HardKey, 0, SaveFileVariant::General));
}

void CurrenciesFeature::LoadSoftCurrency() {
  if (MoneyManager* manager = money_.Get(); manager != nullptr && _saveFeature != nullptr)
    manager->SetCount(_saveFeature->Load<uint64_t>(SoftKey, 0, SaveFileVariant::FlopHouseSpecific));
}

void CurrenciesFeature::LoadMetaCurrency() {
  if (TokenManager* manager = token_.Get(); manager != nullptr && _saveFeature != nullptr)
    manager->SetCount(_saveFeature->Load<uint64_t>(TokenKey, 0, SaveFileVariant::Player));
}

void CurrenciesFeature::SaveHardCurrency() {
  if (CurrencyManager* manager = hardCurrency_.Get(); manager != nullptr && _saveFeature != nullptr)
    _saveFeature->Save(manager->Value(), HardKey, SaveFileVariant::General);
}

void CurrenciesFeature::SaveSoftCurrency() {
  // Key and file variant must match those in LoadSoftCurrency, or the balance would be written
  // where it is never read.
  if (MoneyManager* manager = money_.Get(); manager != nullptr && _saveFeature != nullptr)
    _saveFeature->Save(manager->Money(), SoftKey, SaveFileVariant::FlopHouseSpecific);
}

void CurrenciesFeature::SaveMetaCurrency() {
  if (TokenManager* manager = token_.Get(); manager != nullptr && _saveFeature != nullptr)
    _saveFeature->Save(manager->Value(), TokenKey, SaveFileVariant::Player);
}

void CurrenciesFeature::SaveAllCurrencies() {
  SaveHardCurrency();
  SaveSoftCurrency();
  SaveMetaCurrency();
}

std::shared_ptr<Currency> CurrenciesFeature::GetCurrency(Enums::CurrencyType type) const {
  // There is no default branch, so a value outside the three cases falls through to the null
  // return.
  switch (type) {
    case Enums::CurrencyType::soft:
      return SoftCurrencyExample;
    case Enums::CurrencyType::hard:
      return HardCurrencyExample;
    case Enums::CurrencyType::token:
      return TokenCurrencyExample;
  }
  return nullptr;
}

void CurrenciesFeature::Dispose() {
  // Writes no balances itself; it only ends the subscriptions, whose callbacks capture this and
  // must not outlive the feature.
  BaseFeature<>::Dispose();
  if (_sceneFeature != nullptr) {
    _sceneFeature->BeforeSceneLoaded.Remove(beforeSceneLoaded_);
    _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  }
  beforeSceneLoaded_ = {};
  sceneLoaded_ = {};
  Unsubscribe(hardCurrency_.Get(), hardConnections_.afterBuy, hardConnections_.afterAdd);
  Unsubscribe(money_.Get(), softConnections_.afterBuy, softConnections_.afterAdd);
  Unsubscribe(token_.Get(), tokenConnections_.afterBuy, tokenConnections_.afterAdd);
}

void CurrenciesFeature::Describe(engine::Schema<CurrenciesFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&CurrenciesFeature::_diInstanceGenerator)
      .Service(&CurrenciesFeature::_runtimeUIFeature)
      .Service(&CurrenciesFeature::_saveFeature)
      .Service(&CurrenciesFeature::_sceneFeature)
      .Service(&CurrenciesFeature::assets_);
}

}  // namespace game
