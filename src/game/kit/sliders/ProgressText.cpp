/*
 * Keeps a label in step with a pad's count and maximum. OnStart writes the text and subscribes,
 * after which additions and resets both rerun ChangeValue, until OnDestroyed disconnects.
 */
#include "game/kit/sliders/ProgressText.h"

#include <fmt/format.h>

namespace game {

void ProgressText::OnCreated() {
  // An activator set by content is kept; otherwise the pad on the same object is used.
  if (activator.Get() == nullptr) activator = object().GetComponent<ProgressActivator>();
}

void ProgressText::OnStart() {
  // Shows the starting count, as the signals report later changes alone.
  ChangeValue();
  Connect();
}

void ProgressText::ChangeValue() {
  ProgressActivator* pad = activator.Get();
  engine::Label* label = progressText.Get();
  if (pad != nullptr && label != nullptr)
    label->SetText(fmt::format("{}/{}", pad->capacity(), pad->MaxCapacity));
}

void ProgressText::Connect() {
  ProgressActivator* pad = activator.Get();
  if (pad == nullptr) return;
  // Drops earlier connections first, so calling Connect again does not subscribe twice.
  Disconnect();
  engine::Handle<engine::Thing> self(this);
  added_ = pad->onAdd.AddOwned(self, [this] { ChangeValue(); });
  // A reset rereads the pad instead of writing a fixed zero.
  reset_ = pad->onReset.AddOwned(self, [this] { ChangeValue(); });
}

void ProgressText::Disconnect() {
  if (ProgressActivator* pad = activator.Get()) {
    pad->onAdd.Remove(added_);
    pad->onReset.Remove(reset_);
  }
}

void ProgressText::Describe(engine::Schema<ProgressText>& text) {
  text.Base<engine::Component>()
      .Field("activator", &ProgressText::activator)
      .Field("progressText", &ProgressText::progressText)
      .Operation("ChangeValue", &ProgressText::ChangeValue)
      .Operation("Connect", &ProgressText::Connect)
      .Operation("Disconnect", &ProgressText::Disconnect);
}

}  // namespace game
