#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/References.h"
#include "game/kit/tags/Tag.h"

namespace game {

/// Holds objects attached under itself and marks them with a tag while they are attached;
/// a detached object goes back under `DefaultParent` without the tag.
class ConnectController : public engine::Component {
 public:
  engine::Handle<engine::Transform> DefaultParent;
  std::shared_ptr<Tag> ConectedTag;
  std::vector<engine::Handle<engine::Object>> Conneced;
  engine::Signal<engine::Object*> AfterConnect;
  engine::Signal<engine::Object*> AfterDisconnect;

  void OnCreated() override;
  bool Connect(engine::Object* target);
  void Disconnect(engine::Object* target);

  static void Describe(engine::Schema<ConnectController>& controller);

 private:
  bool IsConnected(engine::Object* target) const;
};

}  // namespace game
