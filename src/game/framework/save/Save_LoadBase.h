#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class IPreferences;
}

namespace game {

/// Base of the components that keep a piece of their object's state across runs under a key
/// of their own: a bought pad, a timer's remaining seconds, a stack's content. A subclass says
/// how to load and save; this base decides when it does so by itself (at creation or start when
/// asked to, and once at a pause or quit until the application resumes). A scene's
/// `Save_LoadController` loads and saves the savers it lists. A subclass that overrides
/// `OnCreated` or `OnStart` without calling this base's takes over that moment, and the
/// matching load flag then has no effect on it.
class Save_LoadBase : public engine::Component {
 public:
  std::string Key;
  bool LoadInManager = true;
  bool SaveInManager = true;
  bool LoadInAwake = false;
  bool LoadInStart = false;
  bool SaveInQuit = false;
  bool KeyFromName = false;
  int ParentsCount = -1;
  bool isQuited = false;

  /// True for savers whose key is built at run time.
  virtual bool AutoKeyGeneration() const { return false; }
  virtual void Load() = 0;
  virtual void Save() = 0;
  /// Deletes the preference named `Key`; the save files are left alone.
  virtual void ResetProgress();

  const std::string& GetKey() const { return Key; }
  /// Saves once when `SaveInQuit` is set and no pause or quit save was made since the last resume.
  void DetectQuit();

  // Aids for authoring keys; nothing calls them in play.
  bool DisableKey() const { return AutoKeyGeneration() || KeyFromName; }
  std::string Name() const;
  void AddGameObjNameToKey();
  void GenerateGuid();
  void SetKeyForName();

  void OnCreated() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(engine::Schema<Save_LoadBase>& saver);

 protected:
  engine::IPreferences* preferences_ = nullptr;
};

}  // namespace game
