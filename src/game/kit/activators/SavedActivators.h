#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/save/Save_LoadBase.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

/// Runs its list once per key and save file, across runs: the general file with
/// `isGlobalKey`, else the current shelter's. It is a saver by its key only: it writes its
/// mark when it fires, so its own load and save have nothing to do.
class OneTimeActivator : public Save_LoadBase {
 public:
  bool isGlobalKey = false;
  engine::EventList<> OnActivated;

  void Activate();
  void Load() override {}
  void Save() override {}

  static void Describe(engine::Schema<OneTimeActivator>& activator);

 private:
  ISaveFeature* _saveFeature = nullptr;
};

/// Whether the run began with a shelter never loaded before; decided once per run.
struct FirstLoadState {
  std::optional<bool> isFirstLoad;
};

/// Scene lifecycle lists (created, enabled, started, quit or paused) that run only in the first
/// load ever of the shelter when `OnFirstRunOnly` is set. With the developer tools on, the
/// space key reloads the scene.
class My_SceneManager : public engine::Component {
 public:
  bool OnFirstRunOnly = false;
  includedInteract<> OnAwake;
  includedInteract<> onEnable;
  /// Authored as "OnStart".
  includedInteract<> OnStartActions;
  includedInteract<> OnAplicationQuit;
  bool isQuited = false;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void Frame(float);
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(engine::Schema<My_SceneManager>& manager);

 private:
  bool Gate();
  void QuitOnce();
  bool DeveloperToolsOn();

  ISaveFeature* _saveFeature = nullptr;
};

/// Reads a flag of the player's file and runs the list for its value.
class PrefsConditionActivator : public engine::Component {
 public:
  std::string Key;
  engine::EventList<> OnTrue;
  engine::EventList<> OnFalse;
  engine::EventList<bool> OnAny;
  bool isTrue = false;

  void Activate();

  static void Describe(engine::Schema<PrefsConditionActivator>& activator);

 private:
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
