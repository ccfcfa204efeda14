#pragma once

#include "engine/async/Task.h"
#include "game/kit/activators/DirectedProgressActivator.h"

namespace engine {
class WorldText;
}

namespace game {

class Event;
class ObjectDispenser;

/// The reception pad of a zone without self-admission: the player fills it while the head of
/// the queue stands at its place and a station is free; a full pad admits that hobo (and may
/// hand it an item). The label shows free stations over all stations.
class EventActivator : public DirectedProgressActivator {
 public:
  engine::Handle<game::Event> Event;
  engine::Handle<ObjectDispenser> dispenser;
  engine::Handle<engine::WorldText> FreeRoomsCount;

  void Add(engine::Transform* target) override;
  bool ActivatorIsWorking() const;
  bool EventIsRedy() const;
  void RefreshLabel();

  static void Describe(engine::Schema<EventActivator>& pad);

 protected:
  void SetUp() override;
  void Check(engine::Transform* target) override;

 private:
  engine::Task CheckLater(engine::Handle<engine::Transform> target);
  bool checkPending_ = false;
};

}  // namespace game
