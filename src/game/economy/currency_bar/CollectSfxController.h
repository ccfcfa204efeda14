#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The money sound: plays its object's audio source once for every soft-money add, from its
/// start until it is disabled.
class CollectSfxController : public BaseController<BaseControllerConfig> {
 public:
  void PlayMoneySound(int value);

  void OnStart() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<CollectSfxController>& controller);

 private:
  engine::Handle<engine::AudioSource> _audioSource;
  engine::Connection added_;
  engine::Signal<int>* listened_ = nullptr;
};

}  // namespace game
