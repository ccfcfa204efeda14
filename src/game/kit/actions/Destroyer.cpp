/*
 * Passes objects to the world for destruction, either a whole list or a single one. The three
 * methods are also registered as operations, and each skips a missing target.
 */
#include "game/kit/actions/Destroyer.h"

#include "engine/scene/World.h"

namespace game {

void Destroyer::DestroyList() {
  for (auto& entry : ListToDestroy) {
    // A handle that yields no object is passed over, so the rest of the list is still handled.
    if (engine::Object* target = entry.Get()) world().Destroy(*target);
  }
}

void Destroyer::DestroyObj(engine::Object* obj) {
  if (obj != nullptr) world().Destroy(*obj);
}

void Destroyer::DestroyGameObj(engine::Transform* obj) {
  if (obj != nullptr) world().Destroy(obj->object());
}

void Destroyer::Describe(engine::Schema<Destroyer>& destroyer) {
  destroyer.Base<engine::Component>()
      .Field("ListToDestroy", &Destroyer::ListToDestroy)
      .Operation("DestroyList", &Destroyer::DestroyList)
      .Operation("DestroyObj", &Destroyer::DestroyObj)
      .Operation("DestroyGameObj", &Destroyer::DestroyGameObj);
}

}  // namespace game
