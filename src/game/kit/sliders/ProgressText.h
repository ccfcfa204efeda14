#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/kit/activators/ProgressActivator.h"

namespace game {

/// Writes a progress pad's count and maximum as "count/maximum". It follows the pad from its
/// first frame until it is destroyed, also while disabled.
class ProgressText : public engine::Component {
 public:
  engine::Handle<ProgressActivator> activator;
  engine::Handle<engine::Label> progressText;

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override { Disconnect(); }
  void ChangeValue();
  void Connect();
  void Disconnect();

  static void Describe(engine::Schema<ProgressText>& text);

 private:
  engine::Connection added_;
  engine::Connection reset_;
};

}  // namespace game
