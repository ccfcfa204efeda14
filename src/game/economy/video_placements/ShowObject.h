#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

/// Something a mover shows at the place it moved to, and hides again: the authored lists say
/// what showing and hiding mean for it.
class ShowObject : public engine::Component {
 public:
  engine::EventList<> OnShowEvent;
  engine::EventList<> OnHideEvent;

  virtual void Show() { OnShowEvent.Invoke(); }
  virtual void Hide() { OnHideEvent.Invoke(); }

  static void Describe(engine::Schema<ShowObject>& show) {
    show.Base<engine::Component>()
        .Field("OnShowEvent", &ShowObject::OnShowEvent)
        .Field("OnHideEvent", &ShowObject::OnHideEvent)
        .Operation("Show", &ShowObject::Show)
        .Operation("Hide", &ShowObject::Hide);
  }
};

}  // namespace game
