/*
 * Switches objects off and on through their active flag: a list on request, or the component's own
 * object at one of two start callbacks.
 */
#include "game/kit/actions/HideActions.h"

namespace game {

void HideListOfObjects::SetAll(bool active) {
  for (auto& entry : objectsToHide) {
    if (engine::Object* target = entry.Get()) target->SetActive(active);
  }
}

void HideListOfObjects::Describe(engine::Schema<HideListOfObjects>& hide) {
  hide.Base<engine::Component>()
      .Field("objectsToHide", &HideListOfObjects::objectsToHide)
      .Operation("Hide", &HideListOfObjects::Hide)
      .Operation("Show", &HideListOfObjects::Show);
}

void HideOnStart::OnCreated() {
  // A disabled component leaves its object visible; the same holds in OnStart.
  if (method == StartMethod::Awake && enabled()) object().SetActive(false);
}

void HideOnStart::OnStart() {
  if (method == StartMethod::Start && enabled()) object().SetActive(false);
}

}  // namespace game
