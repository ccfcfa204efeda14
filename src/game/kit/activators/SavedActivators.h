#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/kit/activators/IActivatorSaves.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

/// Runs its list once per key and save file, across runs: the general file with
/// `isGlobalKey`, else the current shelter's.
class OneTimeActivator : public engine::Component {
 public:
  std::string Key;
  bool isGlobalKey = false;
  engine::EventList<> OnActivated;

  void Activate();

  static void Describe(engine::Schema<OneTimeActivator>& activator);

 private:
  IActivatorSaves* _saveFeature = nullptr;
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

  IActivatorSaves* _saveFeature = nullptr;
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
  IActivatorSaves* _saveFeature = nullptr;
};

}  // namespace game
