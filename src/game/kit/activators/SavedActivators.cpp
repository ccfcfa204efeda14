/*
 * Ties event lists to flags in the save store: one activator fires until its mark is stored, one
 * picks a list by a stored flag, and the scene manager runs lifecycle lists that can be limited to
 * a first load. The first-load answer lives in world statics, is settled in `OnCreated`, and is
 * then read by `Gate` before each lifecycle list.
 */
#include "game/kit/activators/SavedActivators.h"

#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

void OneTimeActivator::Activate() {
  // Without a store nobody can tell whether the list has already run, so it does not run.
  if (_saveFeature == nullptr) {
    engine::Log::Error("[OneTimeActivator] {} has no save store", name());
    return;
  }
  SaveFileVariant file = isGlobalKey ? SaveFileVariant::General : SaveFileVariant::FlopHouseSpecific;
  // The default of false makes a missing mark count as not yet fired.
  if (!_saveFeature->Load<bool>(Key, false, file)) OnActivated.Invoke();
  _saveFeature->Save(true, Key, file);
}

void OneTimeActivator::Describe(engine::Schema<OneTimeActivator>& activator) {
  activator.Base<Save_LoadBase>()
      .Field("isGlobalKey", &OneTimeActivator::isGlobalKey)
      .Field("OnActivated", &OneTimeActivator::OnActivated)
      .Operation("Activate", &OneTimeActivator::Activate)
      .Service(&OneTimeActivator::_saveFeature);
}

void My_SceneManager::OnCreated() {
  FirstLoadState& state = world().Statics<FirstLoadState>();
  // This tests whether the optional holds a value, not whether that value is true. Once one
  // manager has decided, later ones sharing these statics keep its answer, even in another scene.
  if (!state.isFirstLoad) {
    std::string key = world().activeScene().name() + "_IsFirstLoad";
    if (_saveFeature == nullptr) {
      engine::Log::Warning("[My_SceneManager] No save store: this load counts as the first");
      state.isFirstLoad = true;
    } else if (!_saveFeature->IsKeyPresent(key, SaveFileVariant::General)) {
      // Only the key's presence is tested later; the stored value is not read here.
      _saveFeature->Save(true, key, SaveFileVariant::General);
      state.isFirstLoad = true;
    } else {
      state.isFirstLoad = false;
    }
  }
  // This must follow the decision above, because `Gate` reads its result.
  if (Gate()) OnAwake.Activate();
}

bool My_SceneManager::Gate() {
  // An undecided state counts as not first, so limited lists stay silent.
  return !OnFirstRunOnly || world().Statics<FirstLoadState>().isFirstLoad.value_or(false);
}

void My_SceneManager::OnEnabled() {
  if (Gate()) onEnable.Activate();
}

void My_SceneManager::OnStart() {
  if (Gate()) OnStartActions.Activate();
  // Set outside the gate, so it applies on later loads too.
  world().time.targetFrameRate = 300;
}

void My_SceneManager::Frame(float) {
  // A reload skips the save made before a shelter change, so it is a developer's key only.
  if (!world().GetSystem<engine::Input>().GetKeyDown("Space") || !DeveloperToolsOn()) return;
  world().LoadScene(world().activeScene().name());
}

bool My_SceneManager::DeveloperToolsOn() {
  auto* assets = world().services.Get<engine::Assets>();
  // A missing asset system, config, type or field all mean that the tools are off. The field is
  // found by its name through reflection, so that name must match the config's type.
  if (assets == nullptr) return false;
  std::shared_ptr<engine::Asset> config = assets->LoadAsset("Configs/DevToolsConfig", nullptr);
  if (!config || config->type() == nullptr) return false;
  const engine::FieldInfo* field = config->type()->FindField("IsDevToolsEnabled");
  return field != nullptr && field->get && field->get(config.get()).AsBool();
}

// Shared by pause and quit, so a pause followed by a quit runs the list once, while resuming
// clears the flag and lets the next pause run it again. The flag is set even when `Gate` holds the
// list back.
void My_SceneManager::QuitOnce() {
  if (isQuited) return;
  isQuited = true;
  if (Gate()) OnAplicationQuit.Activate();
}

void My_SceneManager::OnApplicationPause(bool paused) {
  if (paused) {
    QuitOnce();
  } else {
    isQuited = false;
  }
}

void My_SceneManager::OnApplicationQuit() { QuitOnce(); }

void My_SceneManager::Describe(engine::Schema<My_SceneManager>& manager) {
  manager.Base<engine::Component>()
      .Field("OnFirstRunOnly", &My_SceneManager::OnFirstRunOnly)
      .Field("OnAwake", &My_SceneManager::OnAwake)
      .Field("onEnable", &My_SceneManager::onEnable)
      .Field("OnStart", &My_SceneManager::OnStartActions)
      .Field("OnAplicationQuit", &My_SceneManager::OnAplicationQuit)
      .Service(&My_SceneManager::_saveFeature);
}

void PrefsConditionActivator::Activate() {
  // With no store or no stored flag the result is false, so `OnFalse` runs. `isTrue` is set before
  // any list is invoked, and `OnAny` goes first.
  isTrue = _saveFeature != nullptr && _saveFeature->Load<bool>(Key, false, SaveFileVariant::Player);
  OnAny.Invoke(isTrue);
  if (isTrue) {
    OnTrue.Invoke();
  } else {
    OnFalse.Invoke();
  }
}

void PrefsConditionActivator::Describe(engine::Schema<PrefsConditionActivator>& activator) {
  activator.Base<engine::Component>()
      .Field("Key", &PrefsConditionActivator::Key)
      .Field("OnTrue", &PrefsConditionActivator::OnTrue)
      .Field("OnFalse", &PrefsConditionActivator::OnFalse)
      .Field("OnAny", &PrefsConditionActivator::OnAny)
      .Operation("Activate", &PrefsConditionActivator::Activate)
      .Service(&PrefsConditionActivator::_saveFeature);
}

}  // namespace game
