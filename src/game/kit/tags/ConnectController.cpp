/*
 * Keeps a list of attached objects in step with their tag and their parent. Connect and Disconnect
 * each update the list, then the tag, then the parent, and raise their signal last, so listeners
 * see the finished change. Objects already listed at creation get the same tag and parent without
 * a signal.
 */
#include "game/kit/tags/ConnectController.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/kit/tags/Tags.h"

namespace game {

void ConnectController::OnCreated() {
  for (const auto& held : Conneced) {
    engine::Object* connected = held.Get();
    if (connected == nullptr) continue;
    // Only objects listed at creation are renamed: "Box" becomes "ConectedBox".
    connected->name = "Conected" + connected->name;
    if (ConectedTag) TagManager::AddTag(&connected->transform(), ConectedTag);
    connected->transform().SetParent(&transform());
  }
}

bool ConnectController::IsConnected(engine::Object* target) const {
  return std::find(Conneced.begin(), Conneced.end(), engine::Handle<engine::Object>(target)) !=
         Conneced.end();
}

bool ConnectController::Connect(engine::Object* target) {
  // A null or already attached object returns false and raises nothing, so no object is listed
  // twice through this call.
  if (target == nullptr || IsConnected(target)) return false;
  Conneced.emplace_back(target);
  if (ConectedTag) TagManager::AddTag(&target->transform(), ConectedTag);
  target->transform().SetParent(&transform());
  AfterConnect.Raise(target);
  return true;
}

void ConnectController::Disconnect(engine::Object* target) {
  // An object not held here keeps its parent and its tags.
  if (target == nullptr || !IsConnected(target)) return;
  std::erase(Conneced, engine::Handle<engine::Object>(target));
  if (ConectedTag) TagManager::RemoveTag(&target->transform(), ConectedTag);
  target->transform().SetParent(DefaultParent.Get());
  AfterDisconnect.Raise(target);
}

void ConnectController::Describe(engine::Schema<ConnectController>& controller) {
  controller.Base<engine::Component>()
      .Field("DefaultParent", &ConnectController::DefaultParent)
      .Field("ConectedTag", &ConnectController::ConectedTag)
      .Field("Conneced", &ConnectController::Conneced)
      .Operation("Connect", &ConnectController::Connect)
      .Operation("Disconnect", &ConnectController::Disconnect);
}

}  // namespace game
