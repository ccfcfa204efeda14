#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISceneLeaveSignal;

/// A shelter's save controller: saves the savers it lists just before the player leaves for
/// another shelter (into the shelter being left) and once at a pause or quit until the
/// application resumes; loads them when scene wiring asks it to. Missing entries are skipped;
/// a saver listed twice is saved twice but loaded once.
class Save_LoadController : public engine::Component {
 public:
  std::vector<engine::Handle<Save_LoadBase>> save_LoadScripts;
  engine::EventList<> OnLoadSaves;
  bool isQuited = false;

  void Save();
  void Load();
  void DetectQuit();

  void OnCreated() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(engine::Schema<Save_LoadController>& controller);

 private:
  ISceneLeaveSignal* sceneFeature_ = nullptr;
  engine::Connection beforeSceneLoaded_;
};

}  // namespace game
