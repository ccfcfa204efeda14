#pragma once

#include "game/framework/save/SaveFileVariant.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class CurrencyManagerBase;
class ISaveFeature;

/// A keyed saver of one currency balance: `Load` reads the balance under `Key` and hands it to
/// the manager, `Save` writes the manager's balance there. A key that is not stored leaves the
/// balance as it is, so a load never wipes a balance that the next save would then write.
/// They take over the base's start step and never load at start.
class CurrencySaverBase : public Save_LoadBase {
 public:
  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<CurrencySaverBase>& saver);

 protected:
  virtual CurrencyManagerBase* Manager() = 0;
  virtual SaveFileVariant File() const = 0;
  /// Saves after each spend and add of the manager from now on.
  void SaveAfterChanges();

  ISaveFeature* _saveFeature = nullptr;
};

/// Gems, in the general file; saves again after each gem spend and add.
class Save_LoadCurrency : public CurrencySaverBase {
 public:
  void OnStart() override { SaveAfterChanges(); }
  static void Describe(engine::Schema<Save_LoadCurrency>& saver) { saver.Base<CurrencySaverBase>(); }

 protected:
  CurrencyManagerBase* Manager() override;
  SaveFileVariant File() const override { return SaveFileVariant::General; }
};

/// Soft money, in the current shelter's file; saved only when asked.
class Save_LoadMoney : public CurrencySaverBase {
 public:
  void OnStart() override {}
  static void Describe(engine::Schema<Save_LoadMoney>& saver) { saver.Base<CurrencySaverBase>(); }

 protected:
  CurrencyManagerBase* Manager() override;
  SaveFileVariant File() const override { return SaveFileVariant::FlopHouseSpecific; }
};

/// Tokens, in the general file; saves again after each token spend and add.
class Save_LoadToken : public CurrencySaverBase {
 public:
  void OnStart() override { SaveAfterChanges(); }
  static void Describe(engine::Schema<Save_LoadToken>& saver) { saver.Base<CurrencySaverBase>(); }

 protected:
  CurrencyManagerBase* Manager() override;
  SaveFileVariant File() const override { return SaveFileVariant::General; }
};

}  // namespace game
