#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Label.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/core/Enums.h"

namespace engine {
class Assets;
class Object;
}  // namespace engine

namespace game {

class CurrencyManager;
class Currency;
class DiInstanceGenerator;
class ISaveFeature;
class MoneyManager;
class RuntimeUIFeature;
class SceneFeature;
class TokenManager;

/// Keeps the three currencies for the run: makes their managers and the currency bar at
/// start-up, loads the balances (gems from the general file, soft money from the shelter's,
/// tokens from the player's), saves a balance whenever it changes and all of them before a
/// shelter change, and reads soft money again from the new shelter's file after each scene load.
class CurrenciesFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view ManagersPath = "Managers/CurrencyManagers";
  static constexpr std::string_view BarPath = "UI/Currencies/--CURRENCIES--";
  static constexpr std::string_view HardKey = "Gem";
  static constexpr std::string_view SoftKey = "Money";
  static constexpr std::string_view TokenKey = "Token";

  void Initialize();

  void LoadHardCurrency();
  void LoadSoftCurrency();
  void LoadMetaCurrency();
  void SaveHardCurrency();
  void SaveSoftCurrency();
  void SaveMetaCurrency();
  /// Gems, soft money, tokens, in this order.
  void SaveAllCurrencies();

  /// The asset of a currency type; nullptr for any other value or when it is missing.
  std::shared_ptr<Currency> GetCurrency(Enums::CurrencyType type) const;
  engine::Label* GetMoneyText() const { return _moneyText.Get(); }
  engine::Label* GetTokenText() const { return _tokenText.Get(); }
  engine::Label* GetHcText() const { return _hcText.Get(); }
  engine::Object* CurrenciesBar() const { return _currenciesPrefab.Get(); }

  CurrencyManager* HardCurrency() const;
  MoneyManager* Money() const;
  TokenManager* Token() const;

  void Dispose() override;

  static void Describe(engine::Schema<CurrenciesFeature>& feature);

 private:
  void TakeBar();

  DiInstanceGenerator* _diInstanceGenerator = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  engine::Assets* assets_ = nullptr;

  engine::Handle<CurrencyManager> hardCurrency_;
  engine::Handle<MoneyManager> money_;
  engine::Handle<TokenManager> token_;
  engine::Handle<engine::Object> _currenciesPrefab;
  engine::Handle<engine::Label> _moneyText;
  engine::Handle<engine::Label> _tokenText;
  engine::Handle<engine::Label> _hcText;
  std::shared_ptr<Currency> SoftCurrencyExample;
  std::shared_ptr<Currency> HardCurrencyExample;
  std::shared_ptr<Currency> TokenCurrencyExample;

  /// The eight subscriptions, removed again by `Dispose`.
  engine::Connection beforeSceneLoaded_;
  engine::Connection sceneLoaded_;
  struct ManagerConnections {
    engine::Connection afterBuy;
    engine::Connection afterAdd;
  };
  ManagerConnections hardConnections_;
  ManagerConnections softConnections_;
  ManagerConnections tokenConnections_;
};

}  // namespace game
